// korvanel-sim: plays the game with no display, the human coaches' turns taken automatically,
// and prints one line per season. Used to test, benchmark and soak the whole game.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "game/headless_game.h"
#include "platform/base/fresh_memory.h"

namespace {

// Printed unchanged by --help; the options, messages and save names of this tool are in
// Portuguese.
constexpr std::string_view kHelp =
    R"(korvanel-sim: joga o jogo sem tela, com as decisões dos técnicos humanos automáticas.

Uso: korvanel-sim [opções]
  --help                   mostra esta ajuda
  --teams DIR              pasta dos times (padrão: a base de exemplo do build)
  --seed N                 semente dos números aleatórios (padrão 1)
  --countries LISTA        países das ligas, índices separados por vírgula (padrão: Brasil)
  --division-size 10|20    clubes por divisão (padrão 10)
  --state-championships    joga os campeonatos estaduais
  --custom-championship    joga o campeonato personalizado: os clubes de todos os países
                           numa liga só (sem estaduais, copas continentais nem seleções)
  --no-cups                sem copa nacional nem copas continentais
  --no-tournaments         sem torneios de seleções
  --humans N               técnicos humanos, 1 a 6 (padrão 1)
  --coach-countries LISTA  país da liga de cada técnico humano, na ordem dos técnicos
                           (padrão: cada um na liga seguinte)
  --national-team          os técnicos humanos aceitam os convites de seleções e as dirigem
                           nos torneios
  --seasons N              para depois da última rodada da N-ésima temporada (padrão 1)
  --rounds N               para depois de N rodadas
  --load ARQUIVO           começa de um jogo salvo
  --save ARQUIVO           salva o jogo ao parar
  --save-every-round DIR   salva o jogo depois de cada rodada, onde o técnico o salvaria (a
                           janela principal, a central da seleção ou a virada da temporada),
                           em DIR/rodada0001.s14, DIR/rodada0002.s14, ...
  --save-from-round N      com --save-every-round, salva só a partir da rodada N
  --save-each-season DIR   salva o jogo na virada de cada temporada e numa rodada dela sorteada
                           pela semente, onde o técnico o salvaria, em
                           DIR/temporada001-rodada017.s14, DIR/temporada001-virada.s14, ...
  --save-after-moves       com --save-every-round ou --save-each-season, salva também cada
                           rodada salva logo depois das decisões de cada técnico, antes de ele
                           escalar o time (onde ele apertaria F2), em ...-tecnico2.s14
  --auction-bids           os técnicos humanos dão lances nos leilões entre as rodadas
  --human-decisions        os técnicos humanos tomam, sorteadas pela semente, as decisões que
                           as janelas lhes dão (compras, vendas, empréstimos, contratos,
                           amistosos, estádio, finanças, táticas, escalação, convocação,
                           propostas de emprego, opções) pelas mesmas regras das janelas; a
                           cada temporada alguns vão aos limites que as janelas permitem
                           (elenco cheio ou no mínimo, empréstimos, banco, salário, amistosos)
  --coach-choices          nas partidas, os técnicos humanos decidem por um roteiro fixo
                           (substituição no intervalo, batedor de pênalti, reposição de
                           contundido, ordem dos batedores) em vez das propostas das janelas
  --check                  confere as invariantes do jogo depois de cada rodada e os times
                           de cada jogo ao começar; para na primeira quebrada, com a rodada e a
                           invariante (código de saída 3); ao fim conta os times que começaram
                           com menos de onze, por causa
)";

// Reads a base-ten whole number that must fill the entire text. "12x", an empty text or a value
// beyond long long all give nullopt, as does a leading plus sign, which from_chars refuses. A
// leading minus is read, so callers check ranges themselves.
std::optional<long long> ParseNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Zero in seasons or rounds means no limit of that kind; ParseOptions sets seasons to 1 when both
// are left at zero.
struct Options {
    kv::HeadlessSetup setup;
    int seasons = 0;
    int rounds = 0;
    std::string load;
    std::string save;
    std::string save_every_round;  // a folder
    std::string save_each_season;  // a folder
    int save_from_round = 1;       // the first round --save-every-round saves
    bool check = false;
    bool save_after_moves = false;
    bool auction_bids = false;
    bool coach_choices = false;
    bool human_decisions = false;
};

// Empty on success, else the message.
std::string ParseOptions(int argc, char** argv, Options& options, bool& help) {
    // The build's sample teams folder is the default, replaced if --teams appears anywhere in the
    // arguments.
    options.setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as this option's value and moves i past it, so the loop never
        // reads a value as an option; it returns false when the option is the last argument.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Bounds are inclusive: --humans 6 is accepted and 7 is not, and a missing or unreadable
        // value gets its own message.
        auto number = [&](long long low, long long high, long long& out) -> std::string {
            std::string_view text;
            if (!value(text)) return "falta o valor de " + std::string(arg);
            const auto n = ParseNumber(text);
            if (!n || *n < low || *n > high)
                return "valor inválido para " + std::string(arg) + ": " + std::string(text);
            out = *n;
            return {};
        };
        long long n = 0;
        std::string_view text;
        std::string error;
        if (arg == "--help") {
            // Only a flag: parsing goes on, so an unknown option after --help still ends with exit
            // code 2 instead of the help text.
            help = true;
        } else if (arg == "--teams") {
            if (!value(text)) return "falta a pasta de --teams";
            options.setup.teams_folder = std::string(text);
        } else if (arg == "--seed") {
            if (!(error = number(0, 1LL << 62, n)).empty()) return error;
            options.setup.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--countries" || arg == "--coach-countries") {
            if (!value(text)) return "falta a lista de " + std::string(arg);
            std::vector<int>& countries =
                arg == "--countries" ? options.setup.countries : options.setup.coach_countries;
            // Items are split on commas and appended, so giving the option twice joins the lists;
            // an empty item, as in "1,,2", fails ParseNumber and stops parsing.
            std::stringstream list{std::string(text)};
            std::string item;
            while (std::getline(list, item, ',')) {
                const auto country = ParseNumber(item);
                if (!country || *country < 0 || *country > 201)
                    return "país inválido em " + std::string(arg) + ": " + item;
                countries.push_back(static_cast<int>(*country));
            }
        } else if (arg == "--division-size") {
            if (!(error = number(10, 20, n)).empty()) return error;
            // The range check lets 11 to 19 through, so this second test keeps only the two sizes
            // there are.
            if (n != 10 && n != 20) return "--division-size deve ser 10 ou 20";
            options.setup.league_format = n == 20 ? kv::kDivisionsOf20 : kv::kDivisionsOf10;
        } else if (arg == "--state-championships") {
            options.setup.state_championships = true;
        } else if (arg == "--custom-championship") {
            options.setup.custom_championship = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--auction-bids") {
            options.auction_bids = true;
        } else if (arg == "--human-decisions") {
            options.human_decisions = true;
        } else if (arg == "--coach-choices") {
            options.coach_choices = true;
        } else if (arg == "--no-cups") {
            options.setup.cups = false;
        } else if (arg == "--no-tournaments") {
            options.setup.tournaments = false;
        } else if (arg == "--national-team") {
            options.setup.national_team_coach = true;
        } else if (arg == "--humans") {
            if (!(error = number(1, 6, n)).empty()) return error;
            options.setup.humans = static_cast<int>(n);
        } else if (arg == "--seasons") {
            if (!(error = number(1, 1000, n)).empty()) return error;
            options.seasons = static_cast<int>(n);
        } else if (arg == "--rounds") {
            if (!(error = number(1, 1'000'000, n)).empty()) return error;
            options.rounds = static_cast<int>(n);
        } else if (arg == "--load") {
            if (!value(text)) return "falta o arquivo de --load";
            if (text.empty()) return "o nome do arquivo de --load está vazio";
            options.load = std::string(text);
        } else if (arg == "--save") {
            if (!value(text)) return "falta o arquivo de --save";
            if (text.empty()) return "o nome do arquivo de --save está vazio";
            options.save = std::string(text);
        } else if (arg == "--save-every-round") {
            if (!value(text)) return "falta a pasta de --save-every-round";
            if (text.empty()) return "o nome da pasta de --save-every-round está vazio";
            options.save_every_round = std::string(text);
        } else if (arg == "--save-from-round") {
            if (!(error = number(1, 1'000'000, n)).empty()) return error;
            options.save_from_round = static_cast<int>(n);
        } else if (arg == "--save-after-moves") {
            options.save_after_moves = true;
        } else if (arg == "--save-each-season") {
            if (!value(text)) return "falta a pasta de --save-each-season";
            if (text.empty()) return "o nome da pasta de --save-each-season está vazio";
            options.save_each_season = std::string(text);
        } else {
            return "opção desconhecida: " + std::string(arg);
        }
    }
    // With neither limit one season is played; --rounds alone leaves seasons at zero, so only the
    // round count stops the run.
    if (options.seasons == 0 && options.rounds == 0) options.seasons = 1;
    // The saves after moves take their folder from one of the other two save options, so this
    // option cannot stand alone.
    if (options.save_after_moves && options.save_every_round.empty() &&
        options.save_each_season.empty())
        return "--save-after-moves vai com --save-every-round ou --save-each-season";
    return {};
}

// The round of a season saved besides its change, 1..rounds: drawn from the run's seed and the
// season apart from the game's random source, so that saving changes nothing of the game played.
int SeededRound(std::uint64_t seed, int season, int rounds) {
    // Mixes the seed with the season number through one multiplication and then alternating
    // xor-shifts and multiplications, all in 64-bit arithmetic that wraps.
    std::uint64_t x = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(season + 1);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    // Reduces the mix into 1..rounds: with rounds 17 the remainder 0..16 becomes 1..17. Rounds of
    // zero or less are taken as 1, which gives round 1.
    return 1 + static_cast<int>(x % static_cast<std::uint64_t>(rounds > 0 ? rounds : 1));
}

// The competitions' days still ahead in the season's calendar. Each is a round of its own, and
// the season's last round comes after all of them: a round drawn among the first this many of a
// season is one it plays before its change, however long the season turns out.
int CompetitionDaysAhead() {
    const kv::GameData& data = kv::Game();
    int days = 0;
    // Calendar days are numbered from 1 while the calendar vector starts at 0, hence day - 1. The
    // count starts after the current day, so the day already played is left out.
    for (int day = data.game_state.calendar_day + 1; day <= kv::kCalendarDays; ++day) {
        const int type = data.calendar[static_cast<std::size_t>(day - 1)].day_type;
        // Only types above ckFriendly and up to kLastPlayableDayType count, so friendlies and
        // types past the playable ones are left out.
        if (type > kv::ckFriendly && type <= kv::kLastPlayableDayType) ++days;
    }
    return days;
}

// Creates the folder the saves go to; empty on success, else the message.
std::string MakeSaveFolder(const std::string& folder) {
    // An empty folder means the save option was not given: nothing is made and no error is
    // reported.
    if (folder.empty()) return {};
    std::error_code error;
    // The error_code form reports failure instead of throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (!error) return {};
    return "não foi possível criar a pasta " + folder + ": " + error.message();
}

// Saves the game where a player saves it (the round's auctions held and the main window open)
// into `folder` under `name`; empty on success, else the message.
std::string SaveWhereAPlayerWould(kv::HeadlessGame& game, const std::string& folder,
                                  const char* name) {
    // Saving without OpenTurn first would store the game as PlayRound left it, not where a
    // player's save would find it.
    game.OpenTurn();
    return game.SaveGame((std::filesystem::path(folder) / name).string());
}

// Returns 0 after a finished run or the help text, and 2 for bad options. It returns 1 when the
// game cannot start or load, or when a folder or save fails. It returns 3 for a broken invariant
// under --check. main adds 1 for an escaped exception.
int Run(int argc, char** argv) {
    Options options;
    bool help = false;
    if (const std::string error = ParseOptions(argc, argv, options, help); !error.empty()) {
        std::cerr << "korvanel-sim: " << error << "\n(veja --help)\n";
        return 2;
    }
    if (help) {
        std::cout << kHelp;
        return 0;
    }
    kv::HeadlessGame game;
    // A saved game does not hold the random source: a loaded one plays on from the seed, as the
    // game with windows plays on from the source it seeded when it started.
    if (!options.load.empty()) kv::SeedRandom(options.setup.seed);
    const std::string started =
        options.load.empty() ? game.StartNewGame(options.setup) : game.LoadGame(options.load);
    // The setup notice is printed whether or not starting succeeded, before any failure is
    // reported.
    if (!game.setup_notice().empty()) std::cerr << "korvanel-sim: " << game.setup_notice() << "\n";
    if (!started.empty()) {
        std::cerr << "korvanel-sim: " << started << "\n";
        return 1;
    }
    game.set_checking(options.check);
    game.set_auction_bids(options.auction_bids);
    game.set_coach_choices(options.coach_choices);
    game.set_human_decisions(options.human_decisions, options.setup.seed);
    // A coach choosing his kit sees the kits whose pictures lie beside the teams.
    if (options.human_decisions) {
        std::filesystem::path teams = options.setup.teams_folder;
        // A folder given with a trailing separator has no file name, so one parent is taken first:
        // both "data/teams/" and "data/teams" make "data" the game folder.
        if (!teams.has_filename()) teams = teams.parent_path();
        kv::SetGameFolder(teams.parent_path().string());
    }
    game.set_national_team_coach(options.setup.national_team_coach);
    // Both save folders are made before the first round, so a folder that cannot be made stops the
    // run before any play. An option left out gives an empty name that MakeSaveFolder passes over.
    for (const std::string& folder : {options.save_every_round, options.save_each_season})
        if (const std::string error = MakeSaveFolder(folder); !error.empty()) {
            std::cerr << "korvanel-sim: " << error << "\n";
            return 1;
        }
    int seasons = 0;
    // The rounds of the season under way, and the one of them saved besides its change: drawn
    // once its first round has set its calendar, among the rounds it is sure to play before its
    // last, so that every season has one, a season shorter than the last one too.
    int season_rounds = 0, seeded_round = 0;
    // The saves taken inside a round's turns, right after a coach's moves, in the round's own
    // folder and under its own name; the first error stops the run after the round.
    std::string moves_error;
    while (true) {
        // Set anew each round: an empty moves_name means no save after the coaches' moves this
        // round.
        std::filesystem::path moves_folder;
        char moves_name[48] = "";
        if (options.save_after_moves) {
            // rounds_played still counts only the rounds before this one, so next is the number
            // the coming round will have.
            const int next = game.rounds_played() + 1;
            // A round that --save-every-round will save takes its name from the round count.
            // Otherwise the season's seeded round takes the season's name, when it is the one
            // coming.
            if (!options.save_every_round.empty() && next >= options.save_from_round) {
                moves_folder = options.save_every_round;
                std::snprintf(moves_name, sizeof moves_name, "rodada%04d", next);
            } else if (!options.save_each_season.empty() && season_rounds > 0 &&
                       season_rounds + 1 == seeded_round) {
                // season_rounds + 1 is the coming round of the season. seeded_round is drawn only
                // after a season's first round, so the season_rounds > 0 test keeps out the first
                // round and any draw left from the previous season. With seeded_round 5 after four
                // rounds, the name is temporada001-rodada005.
                moves_folder = options.save_each_season;
                std::snprintf(moves_name, sizeof moves_name, "temporada%03d-rodada%03d",
                              seasons + 1, season_rounds + 1);
            }
        }
        if (*moves_name)
            game.set_after_moves([&](int coach) {
                // After the first failed save the remaining coaches of the round are not saved;
                // the error is reported once the round ends.
                if (!moves_error.empty()) return;
                const std::string name =
                    std::string(moves_name) + "-tecnico" + std::to_string(coach) + ".s14";
                moves_error = game.SaveGame((moves_folder / name).string());
            });
        else
            game.set_after_moves(nullptr);
        game.PlayRound();
        if (!moves_error.empty()) {
            std::cerr << "korvanel-sim: " << moves_error << "\n";
            return 1;
        }
        // The draw waits for the season's first round to set the calendar and counts only the
        // competition days left after it; seasons + 1 numbers the seasons from 1.
        if (++season_rounds == 1)
            seeded_round = SeededRound(options.setup.seed, seasons + 1, CompetitionDaysAhead());
        // Checked before any save of the round, so a round that broke an invariant is never
        // written to a file.
        if (!game.broken_invariant().empty()) {
            std::cerr << "korvanel-sim: invariante quebrada na " << game.broken_invariant() << "\n";
            return 3;
        }
        char name[48];
        std::string error;
        // After PlayRound, rounds_played counts this round, so the third round is saved as
        // rodada0003.s14 once it reaches --save-from-round.
        if (!options.save_every_round.empty() && game.rounds_played() >= options.save_from_round) {
            std::snprintf(name, sizeof name, "rodada%04d.s14", game.rounds_played());
            error = SaveWhereAPlayerWould(game, options.save_every_round, name);
        }
        // A failed every-round save skips the season save of the same round.
        if (error.empty() && !options.save_each_season.empty()) {
            const int season = seasons + 1;
            // A finished season is saved as its change even if this round is also its seeded
            // round; only otherwise is the seeded round saved.
            if (game.season_finished()) {
                std::snprintf(name, sizeof name, "temporada%03d-virada.s14", season);
                error = SaveWhereAPlayerWould(game, options.save_each_season, name);
            } else if (season_rounds == seeded_round) {
                std::snprintf(name, sizeof name, "temporada%03d-rodada%03d.s14", season,
                              season_rounds);
                error = SaveWhereAPlayerWould(game, options.save_each_season, name);
            }
        }
        if (!error.empty()) {
            std::cerr << "korvanel-sim: " << error << "\n";
            return 1;
        }
        // season_rounds is reset so the next round counts as a new season's first and draws its
        // seeded round again.
        if (game.season_finished()) {
            season_rounds = 0;
            std::cout << game.last_season().Line() << std::endl;
            ++seasons;
            if (options.seasons > 0 && seasons >= options.seasons) break;
        }
        // Tested after the season limit, so with both limits given the run stops at whichever is
        // reached first.
        if (options.rounds > 0 && game.rounds_played() >= options.rounds) break;
    }
    std::cout << game.rounds_played() << " rodadas, " << game.matches_played() << " jogos"
              << std::endl;
    // These extra totals are printed only for the options that produce them.
    if (options.auction_bids) std::cout << game.auctions_held() << " leilões" << std::endl;
    if (options.check) std::cout << game.short_sides().Line() << std::endl;
    if (options.human_decisions) {
        std::cout << "decisões:";
        // Each kind of decision and its count are written on one line, each pair ended by a
        // semicolon.
        for (const auto& [kind, count] : game.decisions().tally())
            std::cout << " " << kind << " " << count << ";";
        std::cout << std::endl;
    }
    // The final save comes after the totals are printed, so a failing save still exits with 1
    // after they are shown.
    if (!options.save.empty())
        if (const std::string error = game.SaveGame(options.save); !error.empty()) {
            std::cerr << "korvanel-sim: " << error << "\n";
            return 1;
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    kv::KeepFreedMemoryForReuse();
    // Any exception from Run is reported with its message and turned into exit code 1 instead of
    // ending the process uncaught.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "korvanel-sim: erro: " << e.what() << "\n";
        return 1;
    }
}
