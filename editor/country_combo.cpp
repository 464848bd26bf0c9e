/*
 * Fills the editor's country and state lists, pairing each item with the flag image of the same
 * index, and adds letter keys to the country list.
 */
#include "editor/country_combo.h"

#include "core/text_tables.h"
#include "editor/editor_database.h"
#include "platform/window/combo_box.h"
#include "screens/start/country_columns.h"

namespace kv {

void FillCountryCombo(ComboBox& combo) {
    std::vector<std::string> names(country_names.begin(),
                                   country_names.begin() + kEditorNationalTeams);
    std::vector<int> flags;
    combo.images = &CountryFlagImages();
    for (int c = 0; c < kEditorNationalTeams; ++c) flags.push_back(c);
    combo.SetItems(std::move(names), std::move(flags));
    // A letter goes to the first country with that initial ("M" to the first "Ma...").
    combo.on_key_press = [&combo](char32_t& key) {
        const int chosen = CountryForKey(key, combo.ItemIndex());
        if (chosen != combo.ItemIndex()) {
            combo.SetItemIndex(chosen);
            if (combo.on_change) combo.on_change();
        }
        // The key is cleared whenever some country ends up selected, matched or not, so the list
        // does not also act on it. It passes on only when the list has no choice and no country
        // matched.
        if (chosen >= 0) key = 0;
    };
}

void FillStateCombo(ComboBox& combo) {
    std::vector<int> flags;
    for (int state = 0; state < static_cast<int>(state_codes.size()); ++state)
        flags.push_back(state);
    combo.images = &StateFlagImages();
    combo.SetItems({state_codes.begin(), state_codes.end()}, std::move(flags));
}

}  // namespace kv
