#include "service/save_decision.h"

#include "service/secrets.h"

#include <utility>

namespace korvana::service::saves {

double secondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

double now() {
    return secondsSinceEpoch(std::chrono::system_clock::now());
}

std::string digestOf(const Change& change) {
    std::string text;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& set = change.set[index];
        text += set ? fmt::format("{} ", *set) : "- ";
        text += fmt::format("{};", change.add[index].value_or(0));
    }
    if (change.purchase)
        text += fmt::format("{} {}", change.purchase->coins, change.purchase->token);
    return fingerprint(text);
}

std::string proofOf(const Caller& caller) {
    return caller.secretHash ? "secret " + *caller.secretHash : "social " + caller.socialId.value_or("");
}

Givens::Givens(const Caller& caller, const Change& change) : Givens(caller) {
    at(Given::writeId) = change.writeId;
    at(Given::time) = now();
    at(Given::digest) = digestOf(change);
    if (change.place) {
        at(Given::device) = change.place->device;
        at(Given::sequence) = static_cast<double>(change.place->sequence);
        at(Given::proof) = proofOf(caller);
    }
    // A member that the statement's shape leaves is not named in it; one that it names but the change leaves is
    // kept as it is, by a set of null and an increment of 0.
    for (std::size_t index = 0; index < members.size(); ++index) {
        at(setsTo(index)) = orNull(change.set[index]);
        at(addsUp(index)) = change.add[index].value_or(0);
    }
}

const std::array<Check, 5> decision{{
    {
        .rule = "the record must be the caller's",
        .heldBy = HeldBy::recordCondition,
        .condition =
            [](Statement& statement, ProofRead read) {
                statement.add(R"("key" = {} AND ("fbId" = {} OR EXISTS ()", Given::key, Given::socialId);
                if (read == ProofRead::fromStatement)
                    statement.add(R"(SELECT 1 FROM "proof")))");
                else
                    statement.add(R"(SELECT 1 FROM "DeviceProofs" WHERE "player" = {} AND "secretHash" = {})))",
                                  Given::key, Given::secretHash);
            },
        .passes = [](const Standing& standing, const Change&, const Caller&) { return standing.record.has_value(); },
        .stop = [](const Standing&, const Change&) -> std::optional<Refusal> { return Refusal::notOwner(); },
    },
    {
        // The ids taken by the versions that kept no digest have an empty one, and are taken for the same change.
        .rule = "a write id that it keeps is a repeat of the same change, and else refused",
        .heldBy = HeldBy::writesKey,
        .passes = [](const Standing& standing, const Change&, const Caller&) { return !standing.digestOfWriteId; },
        .stop = [](const Standing& standing, const Change& change) -> std::optional<Refusal> {
            if (standing.digestOfWriteId->empty() || *standing.digestOfWriteId == digestOf(change))
                return std::nullopt;
            return Refusal::writeIdReused();
        },
    },
    {
        .rule = "a device's name that another proof holds for the record is refused",
        .heldBy = HeldBy::deviceRowCondition,
        .condition =
            [](Statement& statement, ProofRead) {
                statement.add(R"(COALESCE("DeviceSequences"."proof", {}) = {})", Given::proof, Given::proof);
            },
        .passes =
            [](const Standing& standing, const Change& change, const Caller& caller) {
                return !change.place || !standing.nameProof || *standing.nameProof == proofOf(caller);
            },
        .stop = [](const Standing&, const Change&) -> std::optional<Refusal> { return Refusal::deviceNameTaken(); },
    },
    {
        // A row that a version before the write ids kept cannot tell a repeat from a device that went back: as that
        // version did, it answers a save not above its highest as applied, and changes nothing, until its next
        // applied save fills the id. A write id kept with another change has been refused by the check before.
        .rule = "a sequence above the highest is applied; the highest under its own write id is a repeat, and so is "
                "any not above a highest kept without its write id; anything else is behind",
        .heldBy = HeldBy::deviceRowCondition,
        .condition =
            [](Statement& statement, ProofRead) {
                statement.add(R"("DeviceSequences"."sequence" < CAST({} AS BIGINT))", Given::sequence);
            },
        .passes =
            [](const Standing& standing, const Change& change, const Caller&) {
                return !change.place || !standing.highest ||
                       static_cast<double>(change.place->sequence) > *standing.highest;
            },
        .stop = [](const Standing& standing, const Change& change) -> std::optional<Refusal> {
            const auto& writeId = standing.highestWriteId;
            if (!writeId ||
                (static_cast<double>(change.place->sequence) == *standing.highest && *writeId == change.writeId))
                return std::nullopt;
            return Refusal::sequenceBehind(static_cast<std::int64_t>(*standing.highest), writeId);
        },
    },
    {
        .rule = "a change that would take a number of the record to 2^53 or beyond is refused",
        .heldBy = HeldBy::recordColumns,
        .passes = [](const Standing& standing, const Change&, const Caller&) { return !standing.tooLarge; },
        .stop = [](const Standing&, const Change&) -> std::optional<Refusal> { return Refusal::resultTooLarge(); },
    },
}};

void conditions(Statement& statement, HeldBy heldBy, ProofRead read) {
    bool first = true;
    for (const Check& check : decision) {
        if (check.heldBy != heldBy)
            continue;
        if (!std::exchange(first, false))
            statement.add(" AND ");
        check.condition(statement, read);
    }
}

std::optional<Record> decide(const Standing& standing, const Change& change, const Caller& caller) {
    for (const Check& check : decision) {
        if (check.passes(standing, change, caller))
            continue;
        if (auto refusal = check.stop(standing, change))
            throw *refusal;
        return standing.record;
    }
    return std::nullopt;
}

} // namespace korvana::service::saves
