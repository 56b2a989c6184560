#pragma once

#include "tools/monkey/tally.h"

#include <filesystem>
#include <memory>

namespace korvana::monkey {

/// A real service behind a network that can be made to fail, and the books of what its records ought to hold. The books
/// take from a request only whether it got through, never an amount.
class Backend {
public:
    Backend(const std::filesystem::path& content, unsigned seed);
    ~Backend();

    /// The deployment settings that lead a game here.
    std::filesystem::path settings() const;

    /// The share of the requests that are refused, garbled, or carried out without an answer.
    void setFailureRate(double rate);

    void notePaid(const std::string& token, const std::string& buyer, double coins);
    /// Takes the writes that have been sent since the last call out of the queue, and books each once it has got
    /// through, however often it had to be sent.
    void book(std::deque<Write>& due);
    /// Throws a Finding unless every record is as the books have it.
    void checkRecords() const;

    Sums booked(const std::string& player) const;
    /// The purchases that have been paid for and not credited, as tokens and their buyers.
    std::map<std::string, std::string> uncredited() const;
    int spoiledRequests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace korvana::monkey
