#pragma once

#include "service/database.h"
#include "service/record_store.h"
#include "service/refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The decision on a save, one check after another, and the statements that apply a save written together with their
/// values, so that the conditions that they carry are the decision's own.
namespace korvana::service::saves {

/// A value of a save that its statements take as a parameter. The members' values follow the rest: what a change sets
/// a member to, and then what it adds to it, for each member in its order.
enum class Given : std::size_t {
    key,
    secretHash,
    socialId,
    writeId,
    time,
    digest,
    /// The device's name, its sequence and the proof that the device's name belongs to; null for a save without them.
    device,
    sequence,
    proof,
    members,
};

constexpr Given setsTo(std::size_t member) {
    return Given{static_cast<std::size_t>(Given::members) + 2 * member};
}

constexpr Given addsUp(std::size_t member) {
    return Given{static_cast<std::size_t>(Given::members) + 2 * member + 1};
}

constexpr std::size_t givenCount = static_cast<std::size_t>(Given::members) + 2 * members.size();

template <class T>
SqlValue orNull(const std::optional<T>& value) {
    return value ? SqlValue(*value) : SqlValue();
}

double secondsSinceEpoch(std::chrono::system_clock::time_point time);
double now();

/// What a write changes, in a few characters: the same for the same change however it was sent, and another for
/// another. A purchase is part of it, as the write is applied with it or not at all.
std::string digestOf(const Change& change);

/// Whom a device's name belongs to for a record: the secret where one is shown, and else the social account.
std::string proofOf(const Caller& caller);

/// The values that a caller's statements take, and a save's, each under what it is.
class Givens {
public:
    explicit Givens(const Caller& caller) {
        at(Given::key) = caller.playerId;
        at(Given::secretHash) = orNull(caller.secretHash);
        at(Given::socialId) = orNull(caller.socialId);
    }

    Givens(const Caller& caller, const Change& change);

    const SqlValue& operator[](Given given) const { return values_[static_cast<std::size_t>(given)]; }

private:
    SqlValue& at(Given given) { return values_[static_cast<std::size_t>(given)]; }

    std::array<SqlValue, givenCount> values_;
};

/// A statement's text, written together with the values that it takes: a fragment is appended with the values that
/// its "{}" stand for, and each value is given its parameter, "$1" and so on, the same wherever it is named. So no
/// place is counted by hand, and the values come in the order of their parameters whatever order the text has.
class Statement {
public:
    /// Appends `fragment`, each "{}" in it the parameter of the next of `values`.
    template <class... Values>
    Statement& add(std::string_view fragment, Values... values) {
        const std::array<Given, sizeof...(Values)> named{values...};
        std::size_t next = 0;
        for (std::size_t at = 0; at < fragment.size(); ++at) {
            if (fragment.compare(at, 2, "{}") != 0) {
                sql_ += fragment[at];
                continue;
            }
            if (next == named.size())
                throw std::logic_error(fmt::format("More parameters than values in: {}", fragment));
            sql_ += parameter(named[next++]);
            ++at;
        }
        if (next != named.size())
            throw std::logic_error(fmt::format("More values than parameters in: {}", fragment));
        return *this;
    }

    /// The parameter that takes `given`, for text that is appended as it is.
    std::string parameter(Given given) {
        auto known = std::ranges::find(parameters_, given);
        if (known == parameters_.end())
            known = parameters_.insert(known, given);
        return fmt::format("${}", known - parameters_.begin() + 1);
    }

    const std::string& sql() const { return sql_; }

    /// Its values, in the order of their parameters.
    SqlRow valuesOf(const Givens& givens) const {
        SqlRow values;
        values.reserve(parameters_.size());
        for (const Given given : parameters_)
            values.push_back(givens[given]);
        return values;
    }

private:
    std::string sql_;
    std::vector<Given> parameters_;
};

/// How a save that was not applied stands, read at one moment.
struct Standing {
    /// The caller's record; nothing where the record is not the caller's.
    std::optional<Record> record;
    /// The digest of the change that took the save's write id, where the id is kept.
    std::optional<std::string> digestOfWriteId;
    /// The highest sequence applied of the save's device, where there is one; the write id of the save that set it
    /// and the proof that holds the name, where they are kept: a row of a version before them has neither until its
    /// next applied save.
    std::optional<double> highest;
    std::optional<std::string> highestWriteId;
    std::optional<std::string> nameProof;
    /// Whether the record could not hold the change to the unit.
    bool tooLarge = false;
};

/// Where the statements that apply a save hold a check.
enum class HeldBy {
    /// A condition on the caller's record in "PlayerObjects", where the change, the advance and the taking of the id
    /// find it.
    recordCondition,
    /// A condition on the device's row in "DeviceSequences", where the advance of its highest finds it: only a save
    /// that advances it is applied.
    deviceRowCondition,
    /// The key of "Writes": the taking of the id fails on it, in the change's own transaction, and undoes the change.
    writesKey,
    /// The columns of "PlayerObjects", which need a value: a number that the record could not hold to the unit is
    /// null, and the change fails on it.
    recordColumns,
};

/// Whether the caller's proof is looked up where a condition needs it, or read from the statement's "proof", which
/// reads it once.
enum class ProofRead { lookedUp, fromStatement };

/// One check of the decision on a save.
struct Check {
    /// In the words of the docs' "Why no coin is lost".
    std::string_view rule;
    HeldBy heldBy;
    /// Appends the condition that the applying statements carry for it, where it is held by a condition.
    void (*condition)(Statement&, ProofRead);
    /// Whether a save that was not applied passes it, from how its record stands.
    bool (*passes)(const Standing&, const Change&, const Caller&);
    /// The answer to a save that it stops: nothing where it is answered as applied, with the record, or its refusal.
    std::optional<Refusal> (*stop)(const Standing&, const Change&);
};

/// The decision on a save, check by check in its order. The statements that apply a save carry every check, each where
/// `heldBy` says, and apply it only where all pass. A save that they did not apply is decided by decide(), which reads
/// how its record stands and gives the answer of the first check that it does not pass. The two are held together by
/// tests/service/decision_test.cpp, which runs every row of the decision through each form of the statements, on
/// SQLite and PostgreSQL.
extern const std::array<Check, 5> decision;

/// Appends the conditions of the checks that `heldBy` holds, joined by AND.
void conditions(Statement& statement, HeldBy heldBy, ProofRead read = ProofRead::lookedUp);

/// Decides a save that was not applied, from how its record stands: gives the record where the save is answered as
/// applied, or throws the refusal that it earns. Gives nothing where it passes every check, as after a save in its way
/// that was undone: it may then be applied.
std::optional<Record> decide(const Standing& standing, const Change& change, const Caller& caller);

} // namespace korvana::service::saves
