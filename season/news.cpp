/*
 * Builds the messages a club receives in its inbox and turns them into text. Each event and
 * variant maps to a NewsKind: a range of body texts, the sender, the subject, which of player,
 * second party and amount the item keeps, and whether an answer is wanted. AddNewsItem appends an
 * item dated by the calendar with a body drawn from that range. HasNewsItemSince looks for an
 * earlier item of the same kind. The title, sender and text functions render a stored item, and
 * CountUnreadNews counts a club's unread items while marking old ones read.
 */
#include "season/news.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "core/random.h"
#include "core/text_tables.h"

namespace kv {
namespace {

// How much of the caller's data an item keeps; each level adds to the one before: the player, then
// the second party, then the amount.
enum class Stored { kNothing, kPlayer, kPlayerAndParty, kAll };

// KindOf builds these with positional braces, so the member order (first_body, last_body, sender,
// subject, stored, answer_wanted, wording_stream) must not change.
struct NewsKind {
    int first_body = 0;  // 0: no message of this kind
    int last_body = 0;
    TNewsSender sender = nsBoard;
    TNewsSubject subject = sjWelcome;
    Stored stored = Stored::kNothing;
    bool answer_wanted = false;
    // The messages the game has always sent draw their text from the game's source; the ones
    // added since draw it from the wording stream, so that telling a coach more never changes
    // a game played from a seed.
    bool wording_stream = false;
};

// `games` is the ban length. Only 2, 3, 5 and 10 have texts, so any other length keeps first_body
// 0 and no message is sent. For example, 3 games gives bodies 7..11, five texts.
NewsKind SentOffKind(int games) {
    NewsKind k{0, 0, nsBoard, sjSentOff, Stored::kPlayer, true};
    switch (games) {
        case 2: k.first_body = 12, k.last_body = 17; break;
        case 3: k.first_body = 7, k.last_body = 11; break;
        case 5: k.first_body = 4, k.last_body = 6; break;
        case 10: k.first_body = k.last_body = 2; break;
        default: break;
    }
    return k;
}

// Variants 2 and 6 share sjComplaint but draw from different body ranges, so the body range tells
// them apart.
NewsKind PlayerMessageKind(int variant) {
    switch (variant) {
        case 0: return {18, 21, nsPlayer, sjFineProtest, Stored::kPlayer};
        case 1: return {67, 67, nsPlayer, sjThanks, Stored::kPlayer};
        case 2: return {53, 54, nsPlayer, sjComplaint, Stored::kPlayer};
        case 3: return {55, 56, nsPlayer, sjNoContract, Stored::kPlayer};
        case 4: return {57, 58, nsPlayer, sjPlayersFight, Stored::kPlayerAndParty};
        case 5: return {59, 60, nsPlayer, sjFansFight, Stored::kPlayer};
        case 6: return {62, 63, nsPlayer, sjComplaint, Stored::kPlayer};
        default: return {};
    }
}

// Injuries of 11 to 14 weeks and beyond 20 take the texts of the nearest band below.
NewsKind InjuryKind(int weeks) {
    // Injuries of under two weeks keep first_body 0 and send nothing. For example, 12 weeks falls
    // in the band from 8 and takes bodies 38..41.
    NewsKind k{0, 0, nsMedical, sjInjured, Stored::kPlayer};
    if (weeks >= 15) k.first_body = 42, k.last_body = 45;
    else if (weeks >= 8) k.first_body = 38, k.last_body = 41;
    else if (weeks == 7) k.first_body = 36, k.last_body = 37;
    else if (weeks >= 5) k.first_body = 32, k.last_body = 35;
    else if (weeks == 4) k.first_body = 30, k.last_body = 31;
    else if (weeks == 3) k.first_body = 28, k.last_body = 29;
    else if (weeks == 2) k.first_body = 25, k.last_body = 27;
    return k;
}

// The variant's meaning depends on the event: the ban length for neSentOff, the weeks for
// neInjury, otherwise a numbered choice. Any unknown pair returns the empty kind, which callers
// treat as "no message".
NewsKind KindOf(TNewsEvent event, int variant) {
    switch (event) {
        case neWelcome:
            if (variant == 0) return {73, 73, nsBoard, sjWelcome};
            if (variant == 1) return {1, 1, nsBoard, sjWelcome};
            return {};
        case neSentOff:
            return SentOffKind(variant);
        case nePlayerMessage:
            return PlayerMessageKind(variant);
        case neInjury:
            return InjuryKind(variant);
        case neFansProtest:
            if (variant == 0) return {46, 48, nsFans, sjFansAngry};
            return {};
        case neRumour:
            if (variant == 0) return {22, 24, nsPress, sjTransferRumour, Stored::kPlayerAndParty};
            if (variant == 1) return {70, 70, nsBoard, sjNationalTeamInvitation};
            return {};
        case neSquadSplit:
            if (variant == 0) return {51, 52, nsBoard, sjSquadSplit, Stored::kPlayer};
            return {};
        case nePlayerSold:
            if (variant == 0) return {69, 69, nsBoard, sjPlayerSold, Stored::kAll};
            return {};
        case neContract:
            if (variant == 0) return {71, 71, nsBoard, sjContractEnding, Stored::kAll};
            if (variant == 1) return {72, 72, nsBoard, sjContractEnded, Stored::kAll};
            return {};
        case neLoanEnded:
            if (variant == 0) return {74, 74, nsBoard, sjLoanCannotReturn, Stored::kAll};
            if (variant == 1)
                return {75, 75, nsBoard, sjLoanCannotReturn, Stored::kPlayer, false, true};
            if (variant == 2)
                return {76, 76, nsBoard, sjLoanCannotReturn, Stored::kPlayer, false, true};
            if (variant == 3)
                return {77, 77, nsBoard, sjPlayerRetired, Stored::kPlayer, false, true};
            return {};
        case neFriendlyCancelled:
            if (variant == 0)
                return {78, 78, nsBoard, sjFriendlyCancelled, Stored::kPlayerAndParty, false, true};
            return {};
    }
    return {};
}

// The calendar's day of today, kept inside the calendar even when the counter has run
// past its end.
TDateTime NewsDate(const GameData& data) {
    // Calendar days count from 1, hence day - 1. A counter of 0 reads the first entry, and one
    // past kCalendarDays reads the last.
    const int day = std::clamp(data.game_state.calendar_day, 1, kCalendarDays);
    return data.calendar[day - 1].date;
}

std::string PlayerName(const GameData& data, int player) {
    // An index outside the table gives empty text, so a title still forms without a player.
    return InTable(data.players, player) ? data.players[player].name.str() : std::string();
}

std::string TeamName(const GameData& data, int team) {
    return InTable(data.teams, team) ? data.teams[team].name.str() : std::string();
}

}  // namespace

int AddNewsItem(GameData& data, int club, TNewsEvent event, int variant, int player,
                int second_party, int amount) {
    // A sale is refused before anything is appended when no player index of 1 or more is given.
    if (event == nePlayerSold && player < 1) return -1;
    const NewsKind kind = KindOf(event, variant);
    // Nothing is appended for an event and variant without texts.
    if (kind.first_body == 0) return -1;
    t_news_item& item = AppendRecord(data.inbox);
    item.club = club;
    item.date = NewsDate(data);
    // Both ends of the range count. For bodies 42..45, texts is 4, and the draw is over those
    // four.
    const int texts = kind.last_body - kind.first_body + 1;
    item.body = kind.first_body + (kind.wording_stream ? RandomWording(texts) : Random(texts));
    item.sender = kind.sender;
    item.subject = kind.subject;
    // This second draw on the game stream comes after the body's, so it replaces the kind's
    // subject with one of three.
    if (event == neFansProtest) item.subject = sjFansAngry + Random(3);
    // Fields the kind does not keep stay as AppendRecord left them.
    if (kind.stored != Stored::kNothing) item.player = player;
    if (kind.stored == Stored::kPlayerAndParty || kind.stored == Stored::kAll)
        item.second_party = second_party;
    if (kind.stored == Stored::kAll) item.amount = amount;
    item.answer_wanted = kind.answer_wanted ? 1 : 0;
    // The new item is the last one in the inbox, so its index is size - 1.
    return static_cast<int>(data.inbox.size()) - 1;
}

bool HasNewsItemSince(const GameData& data, int club, TNewsEvent event, int variant, int player,
                      double since) {
    const NewsKind kind = KindOf(event, variant);
    if (kind.first_body == 0) return false;
    // Items are matched by club, player, body range, subject and date, not by an event field. This
    // lets variants that share a subject, such as bodies 75 and 76, be told apart by their bodies.
    for (const t_news_item& item : data.inbox)
        if (item.club == club && item.player == player && item.body >= kind.first_body &&
            item.body <= kind.last_body && item.subject == kind.subject && item.date >= since)
            return true;
    return false;
}

std::string NewsTitle(const GameData& data, const t_news_item& item) {
    const std::string piece(NewsTitlePiece(item.subject));
    const std::string player = PlayerName(data, item.player);
    switch (item.subject) {
        case sjWelcome:
            // The welcome title names the user's club, not item.club.
            return piece + TeamName(data, data.game_state.user_club);
        case sjSentOff:
        case sjInjured:
        case sjLoanCannotReturn:
        case sjPlayerRetired:
            return player + piece;
        case sjFriendlyCancelled:
            return piece + TeamName(data, item.second_party);
        case sjTransferRumour:
        case sjPlayerSold:
            return player + piece + TeamName(data, item.second_party);
        case sjSquadSplit:
        case sjFansFight:
        case sjNationalTeamInvitation:
        case sjContractEnding:
        case sjContractEnded:
            return piece + player;
        case sjPlayersFight:
            return piece + player + " e " + PlayerName(data, item.second_party);
        default:
            return piece;
    }
}

std::string NewsSenderName(const GameData& data, const t_news_item& item) {
    switch (item.sender) {
        case nsBoard: return "Diretoria";
        case nsFans: return "Torcida";
        case nsPlayer: return "Jogador: " + PlayerName(data, item.player);
        case nsPress: return "Imprensa";
        case nsMedical: return "Dep. Médico";
        default: return {};
    }
}

std::string NewsText(const t_news_item& item) {
    std::string text(NewsBody(item.body));
    // Body 69 is the player-sold text, the only kind here with the amount kept, which is appended
    // in words.
    if (item.body == 69) text += FormatMoneyInWords(item.amount);
    return text;
}

// Counting has a side effect: it marks as read every unread item of the club dated more than 14
// before today. For example, an item dated 10 with today at 25 is marked read, while with today at
// 24 it is still counted.
int CountUnreadNews(GameData& data, int club) {
    const double today = TodayDate(data);
    int unread = 0;
    for (t_news_item& item : data.inbox) {
        if (item.club != club || item.read) continue;
        if (today - item.date > 14)
            item.read = 1;
        else
            ++unread;
    }
    return unread;
}

}  // namespace kv
