#include "season/retirement.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/pstring.h"
#include "core/random.h"
#include "core/record_domains.h"
#include "platform/base/cp1252.h"
#include "season/contract_dates.h"
#include "season/human_involvement.h"
#include "season/loans.h"
#include "season/news.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"

namespace kv {
namespace {

constexpr int kAlways = -1;

// He retires when Random(100) exceeds the threshold of his age and position.
int RetirementThreshold(int age, bool goalkeeper) {
    struct Band {
        int last_age, outfield, keeper;
    };
    static constexpr Band kBands[] = {{34, 90, 60}, {35, 50, 60}, {36, 30, 60}, {38, 15, 40},
                                      {40, 5, 30},  {42, 3, 10},  {44, 2, 3},   {48, 1, 1}};
    for (const Band& band : kBands)
        if (age <= band.last_age) return goalkeeper ? band.keeper : band.outfield;
    return kAlways;
}

int CoachChanceOneIn(int division, bool star) {
    if (star) return 3;
    static constexpr int kByDivision[6] = {120, 25, 50, 60, 70, 80};
    return division >= 0 && division <= 5 ? kByDivision[division] : 100;
}

int YouthAge() {
    const int u = Random(100);
    if (u < 35) return 20;
    if (u < 75) return 19;
    if (u < 89) return 18;
    return 17;
}

int YouthStrength(const t_team& club) {
    const int u = Random(100);
    if (club.level >= 20 && !club.human) {
        if (u < 10) return 10 + Random(2);
        if (u < 30) return 10 + Random(4);
        if (u < 40) return 12 + Random(4);
        if (u < 60) return 14 + Random(4);
        if (u < 80) return 15 + Random(4);
        if (u < 99) return 15 + Random(5);
        return 20 + Random(7);
    }
    if (club.level >= 18 && !club.human) {
        if (u < 10) return 8 + Random(2);
        if (u < 80) return 8 + Random(4);
        if (u < 99) return 10 + Random(5);
        return 10 + Random(7);
    }
    if (u < 35) return 2 + Random(5);
    if (u < 80) return 4 + Random(8);
    if (u < 99) return 7 + Random(5);
    return 10 + Random(5);
}

// Sons of great players start stronger.
int HeritageBonus(int retiree_strength) {
    const int v = Random(3);
    static constexpr int kBonus[4][3] = {{30, 20, 10}, {20, 15, 10}, {10, 7, 5}, {5, 3, 2}};
    if (retiree_strength >= 90) return kBonus[0][v];
    if (retiree_strength >= 70) return kBonus[1][v];
    if (retiree_strength >= 50) return kBonus[2][v];
    if (retiree_strength >= 35) return kBonus[3][v];
    return 0;
}

void DrawCharacteristics(t_player& p, int position) {
    static constexpr int kPairs[5][4][2] = {
        {{0, 2}, {2, 3}, {3, 0}, {0, 0}},   {{6, 10}, {6, 13}, {10, 11}, {0, 0}},
        {{7, 10}, {7, 12}, {7, 5}, {0, 0}}, {{7, 10}, {7, 11}, {4, 11}, {4, 9}},
        {{9, 5}, {13, 9}, {8, 9}, {0, 0}},
    };
    const int draw = Random(position == posMidfielder ? 4 : 3);
    p.characteristic1 = kPairs[position][draw][0];
    p.characteristic2 = kPairs[position][draw][1];
}

}  // namespace

bool RetirementDue(GameData& data, int player) {
    if (!InTable(data.players, player)) return false;
    const t_player& p = data.players[player];
    const int threshold = RetirementThreshold(p.age, p.position == posGoalkeeper);
    return threshold == kAlways || Random(100) > threshold;
}

void RetirePlayer(GameData& data, int player, const std::string& successor_name,
                  int successor_position) {
    if (player < 1 || !InTable(data.players, player)) return;
    const t_player retiree = data.players[player];
    const int club = retiree.team;
    if (club >= 0 && club < data.game_state.league_club_count && InTable(data.teams, club) &&
        Random(CoachChanceOneIn(data.teams[club].division, retiree.star)) == 1)
        AddRetiredCoach(data, club, retiree.name.str());

    // A retiree out on loan is replaced where he played, by the borrower's youth team: no squad
    // changes its size, so a lender with a full squad at home is not sent a player it has no
    // room for. The loan ends, and the lender has lost its player as a club loses a retiree;
    // a human lender, who never sees the borrower's squad change, is told.
    if (const int loan = FindOpenLoan(data, player); loan >= 0 && retiree.loan_status == 2) {
        const int lender = data.loans[static_cast<std::size_t>(loan)].owner;
        if (IsHumanManaged(data, lender) && lender != club)
            AddNewsItem(data, lender, neLoanEnded, 3, player, 0, 0);
    }
    CloseLoansOf(data, player);
    data.SetPlayerTeam(player, -1);
    if (!InTable(data.teams, club)) return;

    t_player s = retiree;
    s.team = club;
    s.loan_status = retiree.loan_status == 2 ? 0 : retiree.loan_status;
    const t_team& team = data.teams[club];
    const int age = YouthAge();
    int strength = YouthStrength(team) + HeritageBonus(retiree.strength);
    s.star = Random(retiree.star ? 2 : 70) == 1 ? 1 : 0;
    if (s.star) strength += 10 + Random(10);
    if (const std::string name = SuccessorName(successor_name); !name.empty()) s.name.set(name);

    s.age = age;
    s.strength = strength;
    s.injured_until = TodayDate(data);
    s.energy = 100;
    s.morale = 3;
    s.shirt_number = 0;
    // The youth player has not moved between clubs: a retiree bought from another human club
    // today would otherwise leave his successor out of today's line-ups as a newcomer.
    s.moved_this_round = 0;
    s.decline = 0;
    s.goals = s.games = s.cards = 0;
    s.mood_counter = 0;
    s.complaint_sent = 0;
    s.renewal_pleases = 0;
    s.morale_recovery = 0;
    s.reserved_132 = 0;
    s.reserved_240 = 0;
    s.reserved_245 = 0;
    std::fill(s.yellow_cards, s.yellow_cards + ckSuperCup, 0);
    std::fill(s.suspension, s.suspension + ckSuperCup, 0);
    data.players.push_back(s);
    const int successor = static_cast<int>(data.players.size()) - 1;
    t_player& youth = data.players[successor];
    youth.value = MoneyFromUnits(CalcPlayerValue(data, successor));
    youth.wage = MoneyFromUnits(CalcPlayerWage(data, successor));
    SetContractEndWeeks(data, 4, successor);
    if (successor_position >= 0 && successor_position < kPositionCount) {
        youth.position = successor_position;
        DrawCharacteristics(youth, successor_position);
    }
    CalcWageBill(data, club);
    CountSquad(data, club);
}

std::string SuccessorName(std::string_view typed) {
    // A line break or a tab would break the squad lists' rows, and the load refuses it.
    constexpr std::size_t kCapacity = decltype(t_player::name)::kCapacity;
    if (TypedNameFaultOf(typed, kCapacity) != TypedNameFault::kNone) return {};
    return TypedNameKept(typed, kCapacity);
}

int PromoteYouth(GameData& data, int player, const std::string& name, int position) {
    const std::string kept = SuccessorName(name);
    if (kept.empty() || !RetireCommandAllowed(data, player)) return -1;
    const int own = data.players[player].position;
    RetirePlayer(data, player, kept, position == own ? -1 : position);
    return static_cast<int>(data.players.size()) - 1;
}

void AddRetiredCoach(GameData& data, int club, const std::string& name) {
    t_coach& c = AppendRecord(data.coaches);
    c.name.set(name);
    c.club = -1;
    c.last_club = club;
    if (InTable(data.teams, club)) {
        c.division = data.teams[club].division;
        c.country = data.teams[club].country;
    }
}

}  // namespace kv
