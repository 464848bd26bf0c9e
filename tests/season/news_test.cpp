/*
 * Checks how AddNewsItem files a message in a world's inbox and how NewsTitle, NewsSenderName and
 * NewsText render it. Each item comes from an event and a variant. Together they pick the set of
 * bodies drawn at random, the sender, the subject, and which of the player, second-party and
 * amount arguments are stored rather than zeroed. The tests also pin which messages consume the
 * shared random source, which requests yield no item, and how the date is taken from the calendar.
 */
#include "season/news.h"

#include <gtest/gtest.h>

#include <set>

#include "core/money_text.h"
#include "core/random.h"
#include "core/records_club.h"
#include "core/text_tables.h"
#include "economy_world.h"

namespace kv {
namespace {

using test::EconomyWorld;

// Expected outcome for one event and variant: the exact sets of bodies and subjects that repeated
// calls must produce, the sender, and which arguments survive into the item.
struct NewsCase {
    TNewsEvent event;
    int variant;
    std::set<int> bodies;
    TNewsSender sender;
    std::set<int> subjects;
    // A false keeps flag means the matching item field must read 0 whatever was passed; answer
    // means answer_wanted must be 1.
    bool keeps_player, keeps_party, keeps_amount, answer;
};

TEST(News, EachKindTakesItsBodiesSenderSubjectAndArguments) {
    const NewsCase cases[] = {
        {neWelcome, 0, {73}, nsBoard, {sjWelcome}, false, false, false, false},
        {neWelcome, 1, {1}, nsBoard, {sjWelcome}, false, false, false, false},
        {neSentOff, 2, {12, 13, 14, 15, 16, 17}, nsBoard, {sjSentOff}, true, false, false, true},
        {neSentOff, 3, {7, 8, 9, 10, 11}, nsBoard, {sjSentOff}, true, false, false, true},
        {neSentOff, 5, {4, 5, 6}, nsBoard, {sjSentOff}, true, false, false, true},
        {neSentOff, 10, {2}, nsBoard, {sjSentOff}, true, false, false, true},
        {nePlayerMessage, 0, {18, 19, 20, 21}, nsPlayer, {sjFineProtest}, true, false, false, false},
        {nePlayerMessage, 1, {67}, nsPlayer, {sjThanks}, true, false, false, false},
        {nePlayerMessage, 2, {53, 54}, nsPlayer, {sjComplaint}, true, false, false, false},
        {nePlayerMessage, 3, {55, 56}, nsPlayer, {sjNoContract}, true, false, false, false},
        {nePlayerMessage, 4, {57, 58}, nsPlayer, {sjPlayersFight}, true, true, false, false},
        {nePlayerMessage, 5, {59, 60}, nsPlayer, {sjFansFight}, true, false, false, false},
        {nePlayerMessage, 6, {62, 63}, nsPlayer, {sjComplaint}, true, false, false, false},
        {neInjury, 2, {25, 26, 27}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 3, {28, 29}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 4, {30, 31}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 6, {32, 33, 34, 35}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 7, {36, 37}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 9, {38, 39, 40, 41}, nsMedical, {sjInjured}, true, false, false, false},
        {neInjury, 17, {42, 43, 44, 45}, nsMedical, {sjInjured}, true, false, false, false},
        {neFansProtest, 0, {46, 47, 48}, nsFans, {sjFansAngry, sjNoThrashings, sjRelegationWarning}, false, false, false, false},
        {neRumour, 0, {22, 23, 24}, nsPress, {sjTransferRumour}, true, true, false, false},
        {neRumour, 1, {70}, nsBoard, {sjNationalTeamInvitation}, false, false, false, false},
        {neSquadSplit, 0, {51, 52}, nsBoard, {sjSquadSplit}, true, false, false, false},
        {nePlayerSold, 0, {69}, nsBoard, {sjPlayerSold}, true, true, true, false},
        {neContract, 0, {71}, nsBoard, {sjContractEnding}, true, true, true, false},
        {neContract, 1, {72}, nsBoard, {sjContractEnded}, true, true, true, false},
        {neLoanEnded, 0, {74}, nsBoard, {sjLoanCannotReturn}, true, true, true, false},
        {neLoanEnded, 1, {75}, nsBoard, {sjLoanCannotReturn}, true, false, false, false},
        {neLoanEnded, 2, {76}, nsBoard, {sjLoanCannotReturn}, true, false, false, false},
        {neLoanEnded, 3, {77}, nsBoard, {sjPlayerRetired}, true, false, false, false},
        {neFriendlyCancelled, 0, {78}, nsBoard, {sjFriendlyCancelled}, true, true, false, false},
    };
    // Seeded once for the whole table, so every case continues one repeatable sequence rather than
    // restarting it.
    SeedRandom(11);
    for (const NewsCase& c : cases) {
        EconomyWorld w;
        std::set<int> bodies, subjects;
        // Sixty draws per case give every body of a set (at most six here) a chance to turn up;
        // the collected set must then equal the expected one exactly, so a body never drawn or an
        // unexpected one fails.
        for (int k = 0; k < 60; ++k) {
            // Club 4, player 7, second party 9 and amount 2500 are distinct so each field can be
            // traced to its argument; a negative index would mean no item was made.
            const int index = AddNewsItem(w.data(), 4, c.event, c.variant, 7, 9, 2500);
            ASSERT_GE(index, 0) << c.event << "/" << c.variant;
            const t_news_item& item = w.data().inbox[index];
            bodies.insert(item.body);
            subjects.insert(item.subject);
            EXPECT_EQ(item.club, 4);
            EXPECT_EQ(item.date, w.today());
            EXPECT_EQ(item.sender, c.sender);
            EXPECT_EQ(item.player, c.keeps_player ? 7 : 0);
            EXPECT_EQ(item.second_party, c.keeps_party ? 9 : 0);
            EXPECT_EQ(item.amount, c.keeps_amount ? 2500 : 0);
            EXPECT_EQ(item.answer_wanted, c.answer ? 1 : 0);
            EXPECT_EQ(item.read, 0);
        }
        EXPECT_EQ(bodies, c.bodies) << c.event << "/" << c.variant;
        EXPECT_EQ(subjects, c.subjects) << c.event << "/" << c.variant;
    }
}

// The messages the game has always sent draw their text from the game's source; a message
// added since draws nothing from it, so that telling a coach more plays the same seeded game.
TEST(News, TheMessagesAddedSinceDrawNothingFromTheGamesSource) {
    const std::pair<TNewsEvent, int> added[] = {
        {neLoanEnded, 1}, {neLoanEnded, 2}, {neLoanEnded, 3}, {neFriendlyCancelled, 0}};
    EconomyWorld w;
    SeedRandom(3);
    for (const auto& [event, variant] : added) {
        // RandomState is compared before and after each call; an unchanged state means the call
        // drew nothing.
        const auto before = RandomState();
        ASSERT_GE(AddNewsItem(w.data(), 0, event, variant, 1, 0, 0), 0);
        EXPECT_EQ(RandomState(), before) << event << "/" << variant;
    }
    const auto before = RandomState();
    // Variant 0 of neLoanEnded, given second party -1, is the contrast case and must move the
    // random state.
    AddNewsItem(w.data(), 0, neLoanEnded, 0, 1, -1, 0);
    EXPECT_NE(RandomState(), before) << "the full owner's message draws as it always did";
}

// A sale with player 0 and variants that have no entry (injury 1, sent-off 4) must return -1 and
// leave the inbox empty.
TEST(News, NothingForASaleWithoutPlayerOrAnUnknownKind) {
    EconomyWorld w;
    EXPECT_EQ(AddNewsItem(w.data(), 0, nePlayerSold, 0, 0, 3, 100), -1);
    EXPECT_EQ(AddNewsItem(w.data(), 0, neInjury, 1, 5, 0, 0), -1);
    EXPECT_EQ(AddNewsItem(w.data(), 0, neSentOff, 4, 5, 0, 0), -1);
    EXPECT_TRUE(w.data().inbox.empty());
}

TEST(News, DatedByTodaysCalendarEntryKeptInsideTheCalendar) {
    for (int day : {1, 200, 366, 367, 0}) {
        EconomyWorld w;
        w.data().game_state.calendar_day = day;
        const int index = AddNewsItem(w.data(), 0, neWelcome, 0, 0, 0, 0);
        // The calendar entry is the day minus one, clamped to 0..365: day 1 reads entry 0, day 367
        // reads entry 365 and day 0 reads entry 0.
        const int entry = day < 1 ? 0 : day > 366 ? 365 : day - 1;
        EXPECT_EQ(w.data().inbox[index].date, w.data().calendar[entry].date) << day;
    }
}

// Renders items for one human club with two named players and a buyer; depending on the event the
// title embeds the player, the second party or the club, and player messages name the player as
// sender.
TEST(News, TitlesSendersAndTexts) {
    EconomyWorld w;
    const int user = w.AddClub({.human = true});
    const int buyer = w.AddClub();
    w.data().teams[user].name.set("Vila Nova");
    w.data().teams[buyer].name.set("Ferroviário");
    const int ze = w.AddPlayer(user);
    const int tiao = w.AddPlayer(user);
    w.data().players[ze].name.set("Zé");
    w.data().players[tiao].name.set("Tião");
    struct Case {
        TNewsEvent event;
        int variant;
        int second;
        const char* title;
        const char* sender;
    };
    const Case cases[] = {
        {neWelcome, 1, 0, "Bem-vindo ao Vila Nova", "Diretoria"},
        {neSentOff, 3, 0, "Zé expulso", "Diretoria"},
        {neInjury, 3, 0, "Zé contundido", "Dep. Médico"},
        {neRumour, 0, buyer, "Zé vai para o Ferroviário", "Imprensa"},
        {neSquadSplit, 0, 0, "Racha no elenco causado por Zé", "Diretoria"},
        {nePlayerMessage, 4, tiao, "Briga entre Zé e Tião", "Jogador: Zé"},
        {nePlayerMessage, 5, 0, "Torcida briga com Zé", "Jogador: Zé"},
        {nePlayerMessage, 1, 0, "Agradecimento", "Jogador: Zé"},
        {nePlayerSold, 0, buyer, "Zé vendido ao Ferroviário", "Diretoria"},
        {neContract, 0, 0, "Contrato se encerrando: Zé", "Diretoria"},
        {neContract, 1, 0, "Contrato encerrado: Zé", "Diretoria"},
        {neLoanEnded, 0, -1, "Zé não pode voltar.", "Diretoria"},
        {neRumour, 1, 0, "Convites para seleção", "Diretoria"},
        {neLoanEnded, 3, 0, "Zé se aposentou.", "Diretoria"},
        {neFriendlyCancelled, 0, buyer, "Amistoso cancelado: Ferroviário", "Diretoria"},
    };
    for (const Case& c : cases) {
        // Every case passes ze as the player and 2,500,000 as the amount; the second argument is
        // the buyer, the other player, -1 or 0.
        const int index = AddNewsItem(w.data(), user, c.event, c.variant, ze, c.second, 2'500'000);
        const t_news_item& item = w.data().inbox[index];
        EXPECT_EQ(NewsTitle(w.data(), item), c.title);
        EXPECT_EQ(NewsSenderName(w.data(), item), c.sender) << c.title;
    }
    // Items are read back by their position in cases: index 8 is the nePlayerSold case and index
    // 11 the neLoanEnded variant 0 case.
    const t_news_item& sold = w.data().inbox[8];
    // The sale text is a fixed sentence followed by the amount spelled out through
    // FormatMoneyInWords.
    EXPECT_EQ(NewsText(sold), "O jogador que estava à venda foi vendido por " +
                                  FormatMoneyInWords(2'500'000));
    // The loan text is body 74 unchanged.
    EXPECT_EQ(NewsText(w.data().inbox[11]), NewsBody(74));
}

}  // namespace
}  // namespace kv
