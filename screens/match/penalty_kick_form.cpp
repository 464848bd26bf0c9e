/*
 * Tells one penalty kick in three timed steps and then closes its window, leaving the derived
 * window to supply the texts and show them. The constructor reads the day's match to find the
 * taking team, its line-up and the keeper facing the kick, and it builds three timers that all
 * start disabled. StartKick records the taker, shows the lead-in and starts the first timer. Each
 * timer stops itself and starts the next: the run-up, then the result from PenaltyScored, then the
 * close. result() reports the taker and kind_, which is 1 for a goal and 2 otherwise.
 */
#include "screens/match/penalty_kick_form.h"

#include <algorithm>
#include <string>

#include "match/match_tables.h"
#include "match/penalty_kick.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/timer.h"
#include "screens/match/fitted_text.h"
#include "screens/match/match_pictures.h"

namespace kv {

PenaltyKickForm::PenaltyKickForm(std::string name, int match, int taking_side,
                                 bool any_in_goal_slot)
    : Form(std::move(name)) {
    key_preview = true;
    const jogos* m = DayMatchAt(match);
    // Any value other than 2 counts as side 1, so side - 1 indexes the taking team and 2 - side
    // the other one. For example, taking_side 2 reads team[1] and takes the keeper from
    // strength_slot[0].
    const int side = taking_side == 2 ? 2 : 1;
    taking_team_ = m ? m->team[side - 1] : -1;
    taking_strength_ = m ? m->strength_slot[side - 1] : -1;
    // The goalkeeper is chosen afresh for every penalty.
    keeper_ = m ? PenaltyGoalkeeper(m->strength_slot[2 - side], any_in_goal_slot) : -1;
    timer1_ = &AddComponent<Timer>("Timer1");
    timer2_ = &AddComponent<Timer>("Timer2");
    timer3_ = &AddComponent<Timer>("Timer3");
    // No step runs until StartKick enables timer1_.
    for (Timer* t : {timer1_, timer2_, timer3_}) {
        t->SetEnabled(false);
        t->SetInterval(2000);
    }
    // Each handler disables its own timer first, so that it fires once before handing on to the
    // next timer.
    timer1_->on_timer = [this] {
        timer1_->SetEnabled(false);
        ShowText(RunUp());
        timer2_->SetEnabled(true);
    };
    timer2_->on_timer = [this] {
        timer2_->SetEnabled(false);
        const bool scored = PenaltyScored(taker_, keeper_);
        kind_ = scored ? 1 : 2;
        ShowText(Result(scored));
        // The constructor's 2000 ms interval is replaced here, so the result stays up for as long
        // as the derived window asks.
        timer3_->SetInterval(ResultPause());
        timer3_->SetEnabled(true);
    };
    timer3_->on_timer = [this] {
        timer3_->SetEnabled(false);
        Close();
    };
    // Every key is swallowed: the kick is taken and the window closes by itself.
    on_key_down = [](int& key, ShiftState) { key = 0; };
    on_close = [](CloseAction& action) { action = caFree; };
}

void PenaltyKickForm::ShowTakingTeam(std::string_view heading) {
    const t_team* team = TeamAt(taking_team_);
    if (!team) return;
    auto& crest = ControlNamed<Image>(*this, "esc");
    crest.stretch = crest.proportional = true;
    crest.center = true;
    const std::string path = MatchCrestPath(taking_team_);
    // If there is no path or the file fails to load, the crest is cleared to an empty picture
    // instead of keeping an old image.
    if (path.empty() || !crest.LoadFromFile(path)) crest.SetPicture(Picture());
    auto& label = ControlNamed<Label>(*this, heading);
    const std::string text = "Pênalti para o " + team->name.str() + "!";
    const FittedText fitted = FitPlainText(label.font(), text, label.Width() - 2, 3);
    label.SetFont(fitted.font);
    label.SetCaption(fitted.shown);
    label.hint = text;
    // The hint shows the full sentence only when fitting it to the label shortened it.
    label.show_hint = fitted.shown != text;
}

void PenaltyKickForm::StartKick(int taker) {
    taker_ = taker;
    ShowText(LeadIn(taker));
    timer1_->SetEnabled(true);
}

}  // namespace kv
