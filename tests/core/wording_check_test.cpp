#include "core/wording_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

TEST(WordingCheck, FindsEachSlipOnce) {
    const char* const slips[] = {
        "Campeonato Nacional2ª rodada",              // a word run into a number
        "Atlético Aveiro(Portugal) - 1ª divisão",    // no blank before the bracket
        "Gonçalo Pires - Téc.: Ruy($4 milhões)",     // ... nor before a money bracket
        "táticas etc.Também não deixe",              // nor after a full stop
        "no site do jogo,onde você poderá",          // nor after a comma
        "Prêmios:Campeão 1 milhão",                  // nor after a colon
        "arrastando-os da lista  sobre as camisas",  // two blanks
        "<U>Transfers</U>",                          // English
        "salario",                                   // no accent
        "Ver disputas de Penaltis",                  // no accent, whatever the case
        "o pais de origem",                          // "país" as a word
        "fim da obra:30/01/2014",                    // a colon before a number
        "Atlético Aveiro - Téc.:Ruy Costa",          // ... after an abbreviation
        "<b>Técnico:</b>Ruy Costa",                  // ... a tag of the letters between
        "<b>1</b> jogadores",                        // a plural after one
        "1 gols",
        "<SHAD>Estadio:</SHAD>",
        "O arquivo já existe, sobrescreve-lo?",  // the misspellings once shown
        "verifique se você tem permisão para salvar",
        "Nós da diretoria, NOS DA DIRETORIA",  // whatever the case: the second
        "300 equivale à 300 mil",
        "Deseja vende-lo por este preço?",
        "clique em >> para adiciona-lo na seleção",
        "a posição do o novo jogador",
        "Bem vindo ao Vila Nova",
        "<SHAD><FONT color=\"#C1C100\">Tec: Ruy</FONT></SHAD>",
        "Korvanel 2010",
        "A venda",                                 // a column's heading: "À venda"
        "1200 à 1 milhão",                         // no "à" before a count
        "Vá em propriedades de vídeo do Windows",  // another system's settings
        "Carregar a escalacao padrão",
    };
    for (const char* text : slips)
        EXPECT_EQ(WordingFaults(text).size(), 1u) << text << Lines(WordingFaults(text));
}

TEST(WordingCheck, PassesSoundTextsAndMarkup) {
    const char* const sound[] = {
        "Campeonato Nacional 2ª rodada - 1º turno",
        "Atlético Aveiro (Portugal) - 1ª divisão",
        "prêmio de $1,5 milhão",
        "Salvar jogo (F2)",                     // a key's name
        "jogador(es) à venda",                  // a plural in brackets
        "leia o manual.doc, na pasta do jogo",  // a file name
        "Rep. Dem. Congo",
        "Camp.Brasileiro",             // the club record's label of a championship
        "<b>Salário:</b> $1.200",      // mark-up and digit groups
        "<shad>Nome</shad><br>Idade",  // a tag between two words
        "Histórico: 3 jogos",
        "País de Gales",
        "Passo Fundo &lt;&gt; Pelotas",
        "Data prevista para o fim da obra: 30/01/2014",
        "Jogo às 20:45, placar 1:0",
        "1 jogador, 21 jogadores, 1,5 milhões, 11 gols",
        "Téc.: Ruy Costa",
        "Deseja vendê-lo por este preço?",
        "Bem-vindo ao Vila Nova",
        "Confirmar a venda do jogador",
        "Korvanel 2014",
        "Estadio Municipal Quito",  // a Spanish stadium's name
        "subiu à 1ª divisão",
    };
    for (const char* text : sound)
        EXPECT_TRUE(WordingFaults(text).empty()) << text << Lines(WordingFaults(text));
}

// A developer's shorthand keeps its own spacing; its words are still judged.
TEST(WordingCheck, WordsOnlyLeavesTheSpacingAlone) {
    const std::string shorthand = "Button1 g:43 t1=ca:5 cv:0<br>posse bola:47% -53%";
    EXPECT_FALSE(WordingFaults(shorthand).empty());
    EXPECT_TRUE(WordingFaults(shorthand, WordingRules::kWordsOnly).empty());
    const std::vector<std::string> words =
        WordingFaults("Cartoes t1=ca:5 cv:0 Penaltys 1 gols", WordingRules::kWordsOnly);
    EXPECT_EQ(words.size(), 3u) << Lines(words);
}

}  // namespace
}  // namespace kv
