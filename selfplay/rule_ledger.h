// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger of the rules that applied while the computer chose its moves:
// which rules of each rule module and which labelled rules of the driver
// fired at least once, and a signature over every rule application with the
// score it left, so that a changed amount shows even where the move stays.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ai/driver.h"

namespace vemo::selfplay {

// The rules of one group: a rule module by its name (its numbered rules and
// labelled steps) or "driver" (the driver's labelled rules).
struct RuleGroup {
    std::string name;
    std::vector<std::string> rules;
};

// Every rule there is, group by group: BEWERT, FEIN, ABSPIEL, PUNKT, FELD, driver.
const std::vector<RuleGroup>& ruleGroups();

class RuleLedger {
public:
    // Counts and folds one choice: every stage of every candidate scored.
    void add(const DriverTrace& trace);
    // Folds a value of the choice beside the trace (the move chosen, ...).
    void fold(std::uint64_t value);
    void fold(std::string_view text);

    std::uint64_t signature() const { return signature_; }
    // Fired rules by group name ("BEWERT", ..., "driver").
    const std::map<std::string, std::set<std::string>>& fired() const { return fired_; }
    // The rules of ruleGroups() that never fired, by group.
    std::map<std::string, std::vector<std::string>> neverFired() const;
    // Per group: "BEWERT: 342 of 342 fired", and the rules that never did.
    std::string report() const;
    // Every fired rule of this ledger that another one lacks: "FEIN 12", ...
    std::vector<std::string> firedBeyond(const RuleLedger& other) const;
    // Takes the other ledger's fired rules in (the signature stays).
    void merge(const RuleLedger& other);
    std::size_t firedCount() const;

private:
    std::uint64_t signature_ = 14695981039346656037ULL;
    std::map<std::string, std::set<std::string>> fired_;
};

}  // namespace vemo::selfplay
