/*
 * Up to four clubs are offered to a coach through data.job_offers, where -1 marks an empty place,
 * and the coach can take one of them. Each finder clears the list and then picks clubs from
 * divisions' present tables: it draws places from a band for a coach without a club, or walks a
 * table from a start place for a coach doing well at his club. Only clubs that no human runs, that
 * are not already offered and that fit the squad and loan limits qualify. AcceptJobOffer takes
 * only an offer that is shown, moves the coaches between clubs and clears the list.
 */
#include "season/job_offers.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text_tables.h"
#include "season/coaches.h"
#include "season/contract_dates.h"
#include "season/news.h"
#include "season/squad_bounds.h"

namespace kv {
namespace {

int LeagueCount(const GameData& data) {
    return static_cast<int>(data.league_configs.size());
}

// The club at a place (1-based) of a division's present table; -1 for an empty place or a
// place outside the league.
int ClubAt(const GameData& data, int league, int division, int place) {
    // Places run from 1 to 20 and divisions up to the config's count, capped at four. An index
    // outside the teams table counts as an empty place.
    if (!InTable(data.league_configs, league) || place < 1 || place > 20) return -1;
    const t_league_config& config = data.league_configs[league];
    if (division < 1 || division > std::min(config.division_count, 4)) return -1;
    const int club = config.standings[division - 1][place - 1];
    return InTable(data.teams, club) ? club : -1;
}

// A club holding more players, or more loans, than a human coach keeps is offered to none.
bool Qualifies(const GameData& data, int club) {
    // Skipping clubs already offered keeps one club from filling two places. Callers pass ClubAt
    // results, so club is -1 or a valid team.
    return club >= 0 && !data.teams[club].human && !IsJobOffered(data, club) &&
           HasRoomFor(data, club, 0) && LoansFitHumanCoach(data, club);
}

int LeaguePlacing(const t_team& team) {
    return team.table_position[ckNationalLeague];
}

// Offers the club in the first empty place.
void Offer(GameData& data, int club) {
    // When all four places are filled, the club is dropped without notice.
    for (std::int32_t& place : data.job_offers)
        if (place == -1) {
            place = club;
            return;
        }
}

// Walks a division's table from `from` to `to`, one place at a time, and offers the first
// club that qualifies and passes `extra`. An empty place ends the walk when `empty_ends`.
template <class Extra>
bool OfferFirst(GameData& data, int league, int division, int from, int to, bool empty_ends,
                Extra extra) {
    // The walk includes both ends and steps toward `to`, so from 6 to 1 it checks 6, 5, ..., 1.
    // When empty_ends is false, empty places are passed over.
    const int step = from <= to ? 1 : -1;
    for (int place = from;; place += step) {
        const int club = ClubAt(data, league, division, place);
        if (club < 0) {
            if (empty_ends) return false;
        } else if (Qualifies(data, club) && extra(club)) {
            Offer(data, club);
            return true;
        }
        if (place == to) return false;
    }
}

bool OfferFirst(GameData& data, int league, int division, int from, int to, bool empty_ends) {
    return OfferFirst(data, league, division, from, to, empty_ends, [](int) { return true; });
}

// A league other than the club's own, drawn at random; there must be more than one.
int OtherLeague(const GameData& data, int own) {
    int league = Random(LeagueCount(data));
    while (league == own) league = Random(LeagueCount(data));
    return league;
}

struct PlaceBand {
    int lowest, highest;  // places drawn as highest - Random(highest - lowest + 1)
    // If Random(n) yields 0 to n-1, the band {6, 15} draws 15 - Random(10), which gives a place
    // from 15 down to 6.
    int Draw() const { return highest - Random(highest - lowest + 1); }
};

PlaceBand UnemployedBand(const GameData& data, int division) {
    // The divisions-of-20 format draws places 10 to 20, except in division 4, where the band
    // depends on league_turn. Other formats draw places 4 to 10.
    if (data.game_state.league_format != kDivisionsOf20) return {4, 10};
    if (division != 4) return {10, 20};
    return data.game_state.league_turn == 1 ? PlaceBand{6, 15} : PlaceBand{7, 12};
}

// Draws places of the band until a club there can be offered; gives up at once when no
// place of the band could ever qualify.
void OfferFromBand(GameData& data, int league, int division, PlaceBand band, int last_club) {
    auto acceptable = [&](int club) { return Qualifies(data, club) && club != last_club; };
    bool any = false;
    // Every place of the band is scanned first so that the endless random draw below is entered
    // only when at least one draw can succeed.
    for (int p = band.lowest; p <= band.highest && !any; ++p)
        any = acceptable(ClubAt(data, league, division, p));
    if (!any) return;
    for (;;) {
        const int club = ClubAt(data, league, division, band.Draw());
        if (acceptable(club)) {
            Offer(data, club);
            return;
        }
    }
}

int SearchedDivision(int division, const t_league_config& league) {
    int t;
    // The coach's own division is the usual pick. Failing that, the search goes one division up
    // (division - 1), then one down, and last to the bottom division.
    if (Random(100) > 30 && division > 0)
        t = division;
    else if (Random(100) < 20 && division < 4)
        t = division - 1;
    else if (division > 0 && league.division_count > division)
        t = division + 1;
    else
        t = league.division_count;
    // Moving up from division 1 gives 0, which maps back to 1. Any other result outside 1 to
    // division_count falls to the bottom division.
    if (t == 0) t = 1;
    if (t < 0 || t > league.division_count) t = league.division_count;
    return t;
}

}  // namespace

bool IsJobOffered(const GameData& data, int club) {
    return std::find(data.job_offers.begin(), data.job_offers.end(), club) != data.job_offers.end();
}

bool JobOfferShown(const GameData& data, int place) {
    // Place 0 is shown whenever it holds a team. Later places are shown only when the club's
    // country has a league config.
    if (place < 0 || place >= 4) return false;
    const int club = data.job_offers[place];
    if (!InTable(data.teams, club)) return false;
    if (place == 0) return true;
    for (const t_league_config& config : data.league_configs)
        if (config.country == data.teams[club].country) return true;
    return false;
}

void ClearJobOffers(GameData& data) {
    data.job_offers.fill(-1);
}

std::string JobOfferCaption(const GameData& data, int club) {
    if (!InTable(data.teams, club)) return {};
    const t_team& t = data.teams[club];
    const std::string division =
        t.division == 0 ? "Divisão regional" : std::to_string(t.division) + "ª divisão";
    return t.name.str() + " (" + std::string(CountryName(t.country)) + ") - " + division;
}

void FindJobOffersForUnemployed(GameData& data, int country, int coach) {
    ClearJobOffers(data);
    if (!InTable(data.coaches, coach)) return;
    const t_coach& c = data.coaches[coach];
    const t_game_state& gs = data.game_state;
    // The coach's own league country wins over `country` when it has a config. With neither, no
    // offers are made.
    int home = FindLeagueConfig(data, country);
    if (c.league_country >= 0 && FindLeagueConfig(data, c.league_country) >= 0)
        home = FindLeagueConfig(data, c.league_country);
    if (home < 0) return;
    const bool of20 = gs.league_format == kDivisionsOf20;
    int d = c.division;

    if (gs.match_kind == ckStateChampionship) {
        int searched = d;
        // A coach with no division searches division 4 when at home with a regional state
        // division, and the bottom division otherwise.
        if (d <= 0)
            searched = country == kHomeCountry && gs.state_leagues_on && gs.home_regional_division
                           ? 4
                           : data.league_configs[home].division_count;
        // One or two offers, each from the lower table places and only from clubs in a state
        // league. Each offer gets up to 100 draws, so a place may stay empty.
        const int offers = 1 + Random(2);
        for (int k = 0; k < offers; ++k)
            for (int draw = 0; draw < 100; ++draw) {
                const int place = of20 ? 20 - Random(11) : 10 - Random(7);
                const int club = ClubAt(data, home, searched, place);
                if (Qualifies(data, club) && club != c.last_club &&
                    data.teams[club].in_state_league) {
                    data.job_offers[k] = club;
                    break;
                }
            }
        return;
    }

    // There are one to four offers, capped at two for a coach from division 0 or below the third
    // in the 20-club format.
    int offers = 1 + Random(4);
    if (of20 && (c.division == 0 || c.division > 3)) offers = std::min(offers, 2);
    for (int k = 0; k < offers; ++k) {
        int league = home;
        if (k > 0) league = Random(LeagueCount(data));
        // The first offer always comes from the home league and the rest from a random league,
        // unless the coach comes from division 0 or below the second.
        if (of20 && (c.division == 0 || c.division > 2)) league = home;
        const t_league_config& config = data.league_configs[league];
        // Once d is set to a division count here, it keeps that value for every later offer, even
        // in another league.
        if (d == 0) d = config.division_count;
        const int division = SearchedDivision(d, config);
        OfferFromBand(data, league, division, UnemployedBand(data, division), c.last_club);
    }
}

void FindSeasonEndJobOffers(GameData& data, int club) {
    ClearJobOffers(data);
    // A league is drawn first and not used: the draws after it, and a seeded season, follow it.
    Random(LeagueCount(data));
    if (!InTable(data.teams, club)) return;
    const t_team& team = data.teams[club];
    const int own = FindLeagueConfig(data, team.country);
    const int placing = LeaguePlacing(team);

    // A first-division club placed 1 to 4 whose board confidence is above 80 may get an offer from
    // another league's first division. The walk runs from 1 + Random(placing + 2) to place 10, so
    // placing 2 starts within the first four places.
    if (Random(100) > 10 && team.division == 1 && LeagueCount(data) > 1 &&
        team.board_confidence > 80 && placing >= 1 && placing <= 4) {
        const int foreign = OtherLeague(data, own);
        int width = placing + 2;
        if (Random(100) > 98) width = 2;
        OfferFirst(data, foreign, 1, 1 + Random(width), 10, true);
    }

    // The offers below apply only to home-country first-division clubs placed 1 to 10 in a
    // four-division league.
    if (team.country != kHomeCountry || own < 0 || data.league_configs[own].division_count != 4 ||
        team.division != 1 || placing < 1 || placing > 10)
        return;
    const bool states = data.game_state.state_leagues_on;
    // The fourth division is walked upward from a start of 10 + Random(5) to place 4. With state
    // leagues on, only clubs that have a state division are taken.
    OfferFirst(data, own, 4, 10 + Random(5), 4, false,
               [&](int candidate) { return !states || data.teams[candidate].state_division > 0; });
    int start = 2 + Random(4);
    // Only the champion gets the walk from 2 + Random(4). Any qualifying club may get the walk
    // from 12 + Random(7).
    if (Random(100) > 30 && placing == 1) OfferFirst(data, own, 1, start, 20, false);
    start = 12 + Random(7);
    if (Random(100) > 30) OfferFirst(data, own, 1, start, 20, false);
}

void FindMidSeasonJobOffers(GameData& data, int club) {
    ClearJobOffers(data);
    // The league is drawn before the checks, so the draw happens even when the function returns
    // early.
    const int league = Random(LeagueCount(data));
    if (!InTable(data.teams, club)) return;
    const t_team& team = data.teams[club];
    const int own = FindLeagueConfig(data, team.country);
    const bool confident = team.board_confidence > 80;
    const int placing = LeaguePlacing(team);
    if (placing < 1) return;
    // These are start places for walks toward place 4 of a higher division in the 20-club format.
    static constexpr int kUpperStarts[5] = {19, 18, 16, 13, 10};

    if (data.game_state.league_format == kDivisionsOf10) {
        switch (team.division) {
            case 4: {
                // A top club of the fourth division is offered one to three divisions up. With k =
                // 3 that is division 1, walked from place 6 to place 1.
                const int k = Random(100) > 98 ? 3 : Random(100) > 30 ? 1 : 2;
                if (confident && placing <= 2) OfferFirst(data, league, 4 - k, 6, 1, true);
                break;
            }
            case 3: {
                const int k = Random(100) > 10 ? 1 : 2;
                if (confident && placing <= 2) OfferFirst(data, league, 3 - k, 6, 1, true);
                break;
            }
            case 2:
                // A second-division club placed 1 to 3 is offered division 1 from place placing +
                // 2 down to place 10.
                if (confident && placing <= 3) OfferFirst(data, league, 1, placing + 2, 10, true);
                break;
            case 1:
                if (LeagueCount(data) > 1 && confident && placing <= 2) {
                    const int foreign = OtherLeague(data, own);
                    int start = placing == 1 ? 3 : 4;
                    if (Random(100) > 98) start = 2;
                    OfferFirst(data, foreign, 1, start, 10, true);
                }
                break;
            default:
                break;
        }
        return;
    }
    switch (team.division) {
        case 4:
            if (confident && placing <= 3)
                OfferFirst(data, league, 3, kUpperStarts[Random(5)], 4, false);
            break;
        case 3:
            if (confident && placing <= 4)
                OfferFirst(data, league, 2, kUpperStarts[Random(5)], 4, false);
            break;
        case 2:
            if (confident && placing <= 4) {
                // The start falls between 8 and 15, or between 14 and 19, and the walk runs upward
                // to place 5.
                const int start = Random(100) > 80 ? 8 + Random(8) : 14 + Random(6);
                OfferFirst(data, league, 1, start, 5, false);
            }
            break;
        case 1:
            if (LeagueCount(data) > 1 && confident && placing <= 3) {
                const int foreign = OtherLeague(data, own);
                // A first-division club here looks abroad from place 2 + Random(placing + 2) to
                // place 10, and empty places do not end the walk.
                OfferFirst(data, foreign, 1, 2 + Random(placing + 2), 10, false);
            }
            break;
        default:
            break;
    }
}

bool AcceptJobOffer(GameData& data, int coach, int club) {
    if (!InTable(data.coaches, coach) || !InTable(data.teams, club)) return false;
    bool offered = false;
    // Only a club sitting in a shown place counts as offered, and a duplicate entry counts once.
    for (int place = 0; place < 4; ++place)
        offered = offered || (data.job_offers[place] == club && JobOfferShown(data, place));
    // A club grown past what a human coach keeps (a computer club buys, lends and borrows
    // freely) is no club to take, however the offer came.
    if (!offered || !HasRoomFor(data, club, 0) || !LoansFitHumanCoach(data, club)) return false;
    const int former = data.teams[club].coach;
    // A club another coach holds is not his to give up: the two would swap clubs.
    if (data.teams[club].human || (InTable(data.coaches, former) && data.coaches[former].human))
        return false;
    // The order matters. The club's coach is released first. If the new coach had a club, he
    // leaves it, and that club takes the displaced coach or a newly created one. Only then is the
    // new coach hired. So coach A of club X taking club Y from coach B leaves B at X.
    const int left = data.coaches[coach].club;
    if (former >= 0) ReleaseCoach(data, club, former);
    if (left >= 0) {
        ReleaseCoach(data, left, coach);
        HireCoach(data, left, former >= 0 ? former : CreateCoach(data, left));
    }
    HireCoach(data, club, coach);
    // Every player of the new club gets morale 3, and those not on loan (loan_status 2) get a
    // contract end 10 + Random(30) weeks away.
    for (const int i : data.PlayersOf(club)) {
        t_player& p = data.players[i];
        p.morale = 3;
        if (p.loan_status != 2) SetContractEndWeeks(data, 10 + Random(30), i);
    }
    AddNewsItem(data, club, neWelcome, 1, 0, 0, 0);
    ClearJobOffers(data);
    return true;
}

}  // namespace kv
