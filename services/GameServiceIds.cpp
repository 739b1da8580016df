/*
 * Builds the table that gives each achievement index its identifier. FromSetting decodes the
 * build's hex text and splits it at semicolons, TableFrom chooses between that list and the
 * built-in names, and achievementID keeps the result for the whole run. The index is the only link
 * between the two lists, so both must keep the same order.
 */
#include "services/GameServiceIds.h"

#include "ServiceKeysHex.h"
#include "engine/core/HexText.h"

namespace {

// Empty pieces are kept, so every identifier stays at its index: "a;;b" gives "a", "" and "b", and
// "a;" gives "a" and "".
std::vector<std::string> FromSetting() {
    const std::string ids = engine::FromHex(PLIMBERRY_ACHIEVEMENT_IDS_HEX);
    std::vector<std::string> table;
    // Without this return the loop would turn an empty setting into a table of one empty text.
    if (ids.empty()) return table;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = ids.find(';', start);
        table.push_back(ids.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return table;
        start = end + 1;
    }
}

}  // namespace

// The position is the achievement's index: 0 to 14 are levels cleared, 15 to 20 high scores, 21 to
// 31 total scores, 32 to 44 drops, 45 to 57 pops, 58 to 65 combos, 66 to 72 cleared screens, 73 to
// 84 boosters, 85 to 92 stars. The spelling varies ("x10", "x_20"), so a name can't be put
// together from a pattern. One name too many doesn't compile, but one too few leaves a null
// pointer at the end, from which TableFrom can't build a string.
const std::array<const char*, GameServiceIds::achievementCount> GameServiceIds::achievementNames{
    "achievement_level_2_cleared", "achievement_level_5_cleared", "achievement_level_10_cleared",
    "achievement_level_25_cleared", "achievement_level_50_cleared", "achievement_level_100_cleared",
    "achievement_level_200_cleared", "achievement_level_300_cleared", "achievement_level_400_cleared",
    "achievement_level_500_cleared", "achievement_level_600_cleared", "achievement_level_700_cleared",
    "achievement_level_800_cleared", "achievement_level_900_cleared", "achievement_level_1000_cleared",
    "achievement_high_score_1k", "achievement_high_score_3k", "achievement_high_score_5k",
    "achievement_high_score_10k", "achievement_high_score_50k", "achievement_high_score_100k",
    "achievement_total_score_2k", "achievement_total_score_5k", "achievement_total_score_10k",
    "achievement_total_score_30k", "achievement_total_score_50k", "achievement_total_score_100k",
    "achievement_total_score_500k", "achievement_total_score_1m", "achievement_total_score_3m",
    "achievement_total_score_5m", "achievement_total_score_10m", "achievement_drop_5_bubbles",
    "achievement_drop_10_bubbles", "achievement_drop_20_bubbles", "achievement_drop_30_bubbles",
    "achievement_total_100_bubbles_dropped", "achievement_total_500_bubbles_dropped", "achievement_total_1k_bubbles_dropped",
    "achievement_total_5k_bubbles_dropped", "achievement_total_10k_bubbles_dropped", "achievement_total_50k_bubbles_dropped",
    "achievement_total_100k_bubbles_dropped", "achievement_total_500k_bubbles_dropped", "achievement_total_1m_bubbles_dropped",
    "achievement_pop_5_bubbles", "achievement_pop_10_bubbles", "achievement_pop_20_bubbles",
    "achievement_pop_30_bubbles", "achievement_total_100_bubbles_popped", "achievement_total_500_bubbles_popped",
    "achievement_total_1k_bubbles_popped", "achievement_total_5k_bubbles_popped", "achievement_total_10k_bubbles_popped",
    "achievement_total_50k_bubbles_popped", "achievement_total_100k_bubbles_popped", "achievement_total_500k_bubbles_popped",
    "achievement_total_1m_bubbles_popped", "achievement_combo_pops_x5", "achievement_combo_pops_x10",
    "achievement_combo_pops_x_20", "achievement_combo_pops_x_30", "achievement_combo_drops_x5",
    "achievement_combo_drop_x10", "achievement_combo_drop_x20", "achievement_combo_drop_x30",
    "achievement_clearing_screen_x5", "achievement_clearing_screen_x10", "achievement_clearing_screen_x30",
    "achievement_clearing_screen_x50", "achievement_clearing_screen_x100", "achievement_clearing_screen_x500",
    "achievement_clearing_screen_x1000", "achievement_boosting_bomb_x10", "achievement_boosting_bomb_x30",
    "achievement_boosting_bomb_x50", "achievement_boosting_bomb_x100", "achievement_boosting_bomb_x500",
    "achievement_boosting_bomb_x1k", "achievement_boosting_laser_beam_x10", "achievement_boosting_laser_beam_x30",
    "achievement_boosting_laser_beam_x50", "achievement_boosting_laser_beam_x100", "achievement_boosting_laser_beam_x500",
    "achievement_boosting_laser_beam_x1k", "achievement_total_10_stars_won", "achievement_total_100_stars_won",
    "achievement_total_500_stars_won", "achievement_total_1k_stars_won", "achievement_total_2k_stars_won",
    "achievement_total_3k_stars_won", "achievement_total_5k_stars_won", "achievement_total_10k_stars_won",
};

// Only the count decides, not the content: 93 identifiers with a closing ';' come in as 94
// entries, and the names stay.
std::vector<std::string> GameServiceIds::TableFrom(const std::vector<std::string>& setting) {
    std::vector<std::string> table(achievementNames.begin(), achievementNames.end());
    // The console's identifiers, when the build names all of them; a list of another length is a mistake of
    // the build and is not half used.
    if (setting.size() == table.size()) table = setting;
    return table;
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<std::string>& GameServiceIds::achievementID() {
    static const std::vector<std::string> table = TableFrom(FromSetting());
    return table;
}
