// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/rule_ledger.h"

#include <algorithm>
#include <sstream>

namespace vemo::selfplay {

namespace {

// Rules 1..last of a module, without the numbers it does not use, then its
// labelled steps.
RuleGroup numbered(std::string name, int last, std::set<int> unused, std::vector<std::string> labels = {}) {
    // Numbers in unused leave a gap: BEWERT, with last 343 and 328 unused, gets 342 rules. The
    // labels follow the numbers, and report() lists missing rules in this order.
    RuleGroup group{std::move(name), {}};
    for (int n = 1; n <= last; ++n)
        if (unused.count(n) == 0) group.rules.push_back(std::to_string(n));
    group.rules.insert(group.rules.end(), labels.begin(), labels.end());
    return group;
}

// Labels prefix1..prefixLast.
void series(std::vector<std::string>& out, const std::string& prefix, int last, std::set<int> unused = {}) {
    for (int n = 1; n <= last; ++n)
        if (unused.count(n) == 0) out.push_back(prefix + std::to_string(n));
}

// neverFired() compares these labels as plain text with those in the trace, so a label spelled
// differently here would be reported as not fired. H.4 below is therefore a different rule from
// the H4 that the series makes.
RuleGroup driverGroup() {
    RuleGroup group{"driver", {}};
    std::vector<std::string>& r = group.rules;
    series(r, "C", 9);
    series(r, "E", 19);
    series(r, "F", 8);
    series(r, "H", 12);
    r.push_back("M1");
    series(r, "O", 5);
    series(r, "P", 20, {3});  // P3 only calls group X
    series(r, "R", 12);
    series(r, "W", 15);
    // The labelled steps inside the groups.
    for (const char* step : {"B.1", "B.2", "H.4", "L.closed", "R.home", "R.last", "R.off", "T.3", "T.4", "W.999",
                             "X.5", "Y.2", "closedBoard"})
        r.push_back(step);
    return group;
}

// The 64-bit FNV prime; another value would change every signature.
constexpr std::uint64_t kPrime = 1099511628211ULL;

}  // namespace

const std::vector<RuleGroup>& ruleGroups() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<RuleGroup> groups = {
        numbered("BEWERT", 343, {328}), numbered("FEIN", 342, {}), numbered("ABSPIEL", 80, {}, {"A4", "A5", "A7"}),
        numbered("PUNKT", 266, {}),     numbered("FELD", 220, {}), driverGroup(),
    };
    return groups;
}

void RuleLedger::fold(std::uint64_t value) {
    // Bytes are taken by shifting, lowest first, so the signature does not depend on the machine's
    // byte order.
    for (int i = 0; i < 8; ++i) {
        signature_ ^= (value >> (8 * i)) & 0xFF;
        signature_ *= kPrime;
    }
}

void RuleLedger::fold(std::string_view text) {
    for (char c : text) {
        // Without the cast, a negative char would be sign-extended and flip the upper bits too.
        signature_ ^= static_cast<unsigned char>(c);
        signature_ *= kPrime;
    }
    // The length closes the text, so "ab" then "c" folds differently from "a" then "bc".
    fold(text.size());
}

void RuleLedger::add(const DriverTrace& trace) {
    // Candidates are numbered from 1; slot 0 is passed over.
    for (std::size_t i = 1; i < trace.candidates.size(); ++i) {
        fold(i);
        for (const DriverTrace::Stage& stage : trace.candidates[i]) {
            const bool module = DriverTrace::isModuleStage(stage.name);
            fold(stage.name);
            // scoreAfter runs parallel to fired and needs an entry for each fired rule.
            for (std::size_t k = 0; k < stage.fired.size(); ++k) {
                const std::string& rule = stage.fired[k];
                // all_of is true for an empty range, hence the separate test for an empty rule.
                const bool number = !rule.empty() && std::all_of(rule.begin(), rule.end(),
                                                                 [](char c) { return c >= '0' && c <= '9'; });
                // A number in a module stage belongs to that module, and ABSPIEL keeps its labels
                // too. Everything else goes to the driver: "12" in FEIN counts for FEIN, but "C7"
                // in any stage except ABSPIEL counts for "driver".
                fired_[module && (number || stage.name == "ABSPIEL") ? stage.name : "driver"].insert(rule);
                fold(rule);
                fold(static_cast<std::uint64_t>(static_cast<std::int64_t>(stage.scoreAfter[k])));
            }
            fold(static_cast<std::uint64_t>(static_cast<std::int64_t>(stage.score)));
        }
    }
    for (int raw : trace.raw) fold(static_cast<std::uint64_t>(static_cast<std::int64_t>(raw)));
}

std::map<std::string, std::vector<std::string>> RuleLedger::neverFired() const {
    std::map<std::string, std::vector<std::string>> never;
    for (const RuleGroup& group : ruleGroups()) {
        const auto found = fired_.find(group.name);
        // The entry is created even when no rule is missing; report() relies on that with at().
        std::vector<std::string>& list = never[group.name];
        for (const std::string& rule : group.rules)
            if (found == fired_.end() || found->second.count(rule) == 0) list.push_back(rule);
    }
    return never;
}

std::string RuleLedger::report() const {
    std::ostringstream out;
    const auto never = neverFired();
    for (const RuleGroup& group : ruleGroups()) {
        const std::vector<std::string>& missing = never.at(group.name);
        // missing is drawn from group.rules, so the subtraction cannot go below zero: 2 missing of
        // 342 prints "340 of 342".
        out << group.name << ": " << group.rules.size() - missing.size() << " of " << group.rules.size() << " fired";
        if (!missing.empty()) {
            out << "; never:";
            for (const std::string& rule : missing) out << ' ' << rule;
        }
        out << '\n';
    }
    return out.str();
}

std::vector<std::string> RuleLedger::firedBeyond(const RuleLedger& other) const {
    std::vector<std::string> beyond;
    // The order is that of map and set, by text, so rule "10" comes before "2".
    for (const auto& [group, rules] : fired_) {
        const auto theirs = other.fired_.find(group);
        for (const std::string& rule : rules)
            if (theirs == other.fired_.end() || theirs->second.count(rule) == 0) beyond.push_back(group + " " + rule);
    }
    return beyond;
}

void RuleLedger::merge(const RuleLedger& other) {
    for (const auto& [group, rules] : other.fired_) fired_[group].insert(rules.begin(), rules.end());
}

std::size_t RuleLedger::firedCount() const {
    std::size_t n = 0;
    // The same number in two modules counts twice, since the sets are kept per group.
    for (const auto& entry : fired_) n += entry.second.size();
    return n;
}

}  // namespace vemo::selfplay
