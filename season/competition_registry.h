#pragma once
// The competition registry: the index of an entry is the competition id, which the
// histories and statistics store, so it is built once per game and never rebuilt.

#include <string>

namespace kv {

struct GameData;

// Fills `competitions` from scratch for a new game, after the leagues, the state
// championships and the competition switches are set. Entry 0 is the friendly placeholder.
void BuildCompetitionRegistry(GameData& data);

// Empty when the keys competitions are looked up by are those a new game gives: each league
// entry of its own country, the country of the clubs of its divisions; the registry's entry 0
// the friendly placeholder and every other entry a key of its kind (a league's country and
// division 1..4, a league's country for its cup, a state that plays a championship and one of
// its groups, a continent of a cup that has one), none twice. A key outside them would put a
// competition's matches, titles and statistics under another. Else the first that is not,
// naming its field.
std::string CompetitionKeysFault(const GameData& data);

}  // namespace kv
