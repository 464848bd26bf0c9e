#include "core/wording_check.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kv {
namespace {

// Words the player reads often enough to be written without accents by a slip of the hand.
constexpr std::array<std::string_view, 45> kWordsWithoutAccents = {
    "salario",        "salarios",   "penalti",       "penaltis",   "penaltys",    "tatica",
    "taticas",        "automatica", "automaticas",   "automatico", "numero",      "numeros",
    "pais",           "paises",     "tecnico",       "tecnicos",   "historico",   "estatisticas",
    "proximo",        "proxima",    "ultimo",        "ultima",     "voce",        "nao",
    "divisao",        "selecao",    "opcao",         "opcoes",     "informacoes", "transferencia",
    "transferencias", "competicao", "classificacao", "publico",    "milhao",      "milhoes",
    "inicio",         "titulo",     "titulos",       "maximo",     "minimo",      "periodo",
    "contusao",       "cartoes",    "escalacao"};

// Slips that once reached the player, written in small letters: each is found from the start of
// a word, whatever the case of the text. A pronoun joined to a verb takes the verb's accent
// ("vendê-lo"), "bem-vindo" its hyphen, "nós" its accent. "Estadio" stays a Spanish stadium's
// name; as a field's label it is "Estádio:".
constexpr std::array<std::u32string_view, 12> kMisspellings = {
    U"sobrescreve-lo", U"vende-lo", U"adiciona-lo", U"contrata-lo",
    U"demiti-lo",      U"permisão", U"bem vindo",   U"nos da diretoria",
    U"do o ",          U"tec:",     U"estadio:",    U"korvanel 2010"};

// A text that is only a heading or a hint "A venda": "à venda", on sale.
constexpr std::u32string_view kOnSaleWithoutAccent = U"a venda";

// Nouns whose plural after a count of one is a slip ("1 jogadores").
constexpr std::array<std::u32string_view, 20> kPluralNouns = {
    U"jogadores", U"times",   U"gols",     U"jogos",   U"clubes", U"países", U"vitórias",
    U"derrotas",  U"empates", U"pontos",   U"dias",    U"anos",   U"meses",  U"rodadas",
    U"partidas",  U"cartões", U"técnicos", U"títulos", U"vezes",  U"milhões"};

// English words that have crept into the interface before, with the other system whose settings
// a window's advice once named (the advice names the desktop's). "teams" is not one of them: it
// is the name of the game's folder of club files, which the notes tell the player to look in.
constexpr std::array<std::string_view, 16> kEnglishWords = {
    "transfer", "transfers", "player", "players", "team",    "save",  "load",    "cancel",
    "options",  "settings",  "error",  "warning", "loading", "match", "matches", "windows"};

bool IsLetter(char32_t c);

// A tag's place: neither a letter nor a blank, so no rule joins the words on either side.
constexpr char32_t kTag = 1;

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra) && i + j < s.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        out.push_back(cp);
        i += j;
    }
    return out;
}

std::string Encode(std::u32string_view s) {
    std::string out;
    for (const char32_t c : s) {
        if (c == kTag) {
            out += "<>";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A tag that only changes the look of the letters (`<b>`, `</font>`, `<shad>`): the texts on its
// two sides are drawn as one ("<b>Téc.:</b>Ruy" reads "Téc.:Ruy").
bool InlineTag(std::u32string_view tag) {
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == U'/') ++i;
    std::u32string name;
    for (; i < tag.size() && tag[i] < 0x80 && IsLetter(tag[i]); ++i)
        name.push_back(tag[i] >= U'a' ? tag[i] - 0x20 : tag[i]);
    for (const std::u32string_view inline_name :
         {U"B", U"I", U"U", U"S", U"FONT", U"SHAD", U"SUB", U"SUP", U"A"})
        if (name == inline_name) return true;
    return false;
}

// Tags that break or space the line (`<br>`, `<p>`, `<ind>`, `<img>`) become one kTag each, the
// tags of the letters' look nothing; "&lt;" and the like one letterless mark.
std::u32string WithoutMarkup(std::u32string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        const bool opens_tag = c == U'<' && i + 1 < s.size() &&
                               (s[i + 1] == U'/' || (s[i + 1] < 0x80 && IsLetter(s[i + 1])));
        const std::size_t close = opens_tag ? s.find(U'>', i) : std::u32string_view::npos;
        if (close != std::u32string_view::npos) {
            if (!InlineTag(s.substr(i, close - i))) out.push_back(kTag);
            i = close;
            continue;
        }
        if (c == U'&') {
            const std::size_t end = s.find(U';', i);
            if (end != std::u32string_view::npos && end - i <= 6) {
                out.push_back(kTag);
                i = end;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

bool IsLower(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}
bool IsUpper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool IsLetter(char32_t c) {
    return IsLower(c) || IsUpper(c);
}
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
char32_t Lower(char32_t c) {
    return IsUpper(c) ? c + 0x20 : c;
}

// "jogador(es)", "time(s)": the plural written into the word.
bool PluralInBrackets(std::u32string_view s, std::size_t open) {
    std::size_t n = 0;
    while (open + 1 + n < s.size() && IsLower(s[open + 1 + n])) ++n;
    return n >= 1 && n <= 2 && open + 1 + n < s.size() && s[open + 1 + n] == U')';
}

// The text in small letters (the Latin-1 capitals too), as the slips above are written.
std::u32string Lowered(std::u32string_view s) {
    std::u32string out(s);
    for (char32_t& c : out) c = Lower(c);
    return out;
}

// The word after a count "1" standing alone at `at` (no digit, comma or full stop joined to it:
// "21", "1,5"), tags passed over; empty when there is none.
std::u32string_view WordAfterOne(std::u32string_view s, std::size_t at) {
    if (s[at] != U'1') return {};
    if (at > 0 && (IsDigit(s[at - 1]) || s[at - 1] == U',' || s[at - 1] == U'.')) return {};
    std::size_t i = at + 1;
    while (i < s.size() && s[i] == kTag) ++i;
    if (i >= s.size() || s[i] != U' ') return {};
    while (i < s.size() && (s[i] == U' ' || s[i] == kTag)) ++i;
    std::size_t end = i;
    while (end < s.size() && IsLetter(s[end])) ++end;
    return s.substr(i, end - i);
}

// Whether the full stop at `at` ends "Camp", the championship's abbreviation: the club record's
// competition labels are written with it joined to the country's adjective ("Camp.Brasileiro"),
// as players of the game have always read them.
bool JoinedAbbreviation(std::u32string_view s, std::size_t at) {
    constexpr std::u32string_view kCamp = U"Camp";
    return at >= kCamp.size() && s.substr(at - kCamp.size(), kCamp.size()) == kCamp &&
           (at == kCamp.size() || !IsLetter(s[at - kCamp.size() - 1]));
}

std::string Around(std::u32string_view s, std::size_t at) {
    const std::size_t from = at >= 12 ? at - 12 : 0;
    return "\"" + Encode(s.substr(from, 24)) + "\"";
}

}  // namespace

std::vector<std::string> WordingFaults(std::string_view text, WordingRules rules) {
    const std::u32string s = WithoutMarkup(Decode(text));
    std::vector<std::string> faults;
    auto fault = [&](const char* what, std::size_t at) {
        faults.push_back(std::string(what) + ": " + Around(s, at));
    };
    for (std::size_t i = 1; rules == WordingRules::kAll && i < s.size(); ++i) {
        const char32_t before = s[i - 1], c = s[i];
        const char32_t after = i + 1 < s.size() ? s[i + 1] : 0;
        if (c == U'(' && IsLower(before) && !PluralInBrackets(s, i))
            fault("sem espaço antes de \"(\"", i);
        if (IsDigit(c) && IsLower(before) && i >= 2 && IsLetter(s[i - 2]))
            fault("sem espaço entre palavra e número", i);
        if (c == U',' && IsLetter(after)) fault("sem espaço depois da vírgula", i);
        if (c == U'.' && IsLower(before) && IsUpper(after) && !JoinedAbbreviation(s, i))
            fault("sem espaço depois do ponto", i);
        // After a word or an abbreviation's full stop ("Téc.:"); a time or a score ("20:45")
        // has a digit before it.
        if (c == U':' && (IsLower(before) || before == U'.') && (IsLetter(after) || IsDigit(after)))
            fault("sem espaço depois dos dois-pontos", i);
        if (c == U' ' && before == U' ' && i >= 2 && IsLetter(s[i - 2])) {
            std::size_t j = i;
            while (j < s.size() && s[j] == U' ') ++j;
            if (j < s.size() && IsLetter(s[j])) fault("espaço duplo", i);
        }
    }
    const std::u32string lower = Lowered(s);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (i > 0 && IsLetter(lower[i - 1])) continue;
        for (const std::u32string_view slip : kMisspellings)
            if (lower.compare(i, slip.size(), slip) == 0) fault("erro de escrita", i);
        // "à" before a count ("equivale a 1 milhão"); an ordinal takes it ("à 1ª divisão").
        if (lower[i] == U'à' && i + 2 < lower.size() && lower[i + 1] == U' ' &&
            IsDigit(lower[i + 2])) {
            std::size_t end = i + 2;
            while (end < lower.size() && IsDigit(lower[end])) ++end;
            if (end == lower.size() || (lower[end] != U'ª' && lower[end] != U'º'))
                fault("crase antes de número", i);
        }
        const std::u32string_view noun = WordAfterOne(lower, i);
        if (std::find(kPluralNouns.begin(), kPluralNouns.end(), noun) != kPluralNouns.end())
            fault("plural depois de 1", i);
    }
    if (lower == kOnSaleWithoutAccent) fault("erro de escrita", 0);
    for (std::size_t i = 0; i < s.size();) {
        if (!IsLetter(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        std::string word;
        bool ascii = true;
        for (; end < s.size() && IsLetter(s[end]); ++end) {
            ascii = ascii && s[end] < 0x80;
            word += static_cast<char>(Lower(s[end]) & 0x7F);
        }
        if (ascii) {
            if (std::find(kWordsWithoutAccents.begin(), kWordsWithoutAccents.end(), word) !=
                kWordsWithoutAccents.end())
                fault("palavra sem acento", i);
            if (std::find(kEnglishWords.begin(), kEnglishWords.end(), word) != kEnglishWords.end())
                fault("palavra em inglês", i);
        }
        i = end;
    }
    return faults;
}

}  // namespace kv
