#include "season/archived_matches.h"

#include <map>

#include "core/game_data.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {

std::string ArchivedMatchesFault(const GameData& game) {
    // The national-team tournaments and the club world cup keep no fixtures, and friendlies are
    // not counted: only the kinds with fixtures are compared.
    std::map<int, long long> played;
    for (const t_fixture& f : game.fixtures)
        if (f.kind != ckFriendly) played[f.kind] += f.played && f.home >= 0 && f.away >= 0;
    std::map<int, long long> archived;
    for (const t_archived_match& m : game.match_archive) ++archived[m.kind];
    for (const auto& [kind, count] : played)
        if (archived[kind] != count)
            return Says("a tabela de jogos tem ", count, " jogos do tipo ", kind,
                        " jogados e o arquivo de partidas (match_archive) ", archived[kind]);
    return {};
}

}  // namespace kv
