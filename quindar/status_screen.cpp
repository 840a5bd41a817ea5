/*
 * Builds and shows the empire status screen. StatusItems turns a profile record into a flat list
 * of shadowed text items, labels and values, each with a panel-relative position and colours.
 * ShowEmpireStatus opens an unfilled frame popup, types every item, waits for one click and closes
 * the popup. Scoped guards keep the pointer hidden and the drawing state saved for the duration.
 * StatusItems does no drawing, so its list can be checked apart from the screen.
 */
#include "quindar/status_screen.h"

#include <array>

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"

namespace quindar {
namespace {

// Panel corners in screen coordinates: 340 x 240 pixels, centred horizontally on the 640-pixel
// screen.
constexpr Rect kPanel{150, 100, 490, 340};

// The last two lines of the screen, in the program's own words.
constexpr const char* kBannerLine = "Quindar 1.0 - Esterian Conquest viewer";
constexpr const char* kMottoLine = "Chart the stars, then rule them.";

// The six unit rows: label, active-duty value, stardock value.
struct UnitRow {
    const char* label;
    // Pointers to members, so one loop can read each unit's active and stardock fields from the
    // profile.
    ec::PString<6> ec::ProfileRecord::*active;
    ec::PString<6> ec::ProfileRecord::*stardock;
};
constexpr std::array<UnitRow, 6> kUnitRows = {{
    {"Destroyers   :", &ec::ProfileRecord::destroyers_active,
     &ec::ProfileRecord::destroyers_stardock},
    {"Cruisers     :", &ec::ProfileRecord::cruisers_active, &ec::ProfileRecord::cruisers_stardock},
    {"Battleships  :", &ec::ProfileRecord::battleships_active,
     &ec::ProfileRecord::battleships_stardock},
    {"Scouts       :", &ec::ProfileRecord::scouts_active, &ec::ProfileRecord::scouts_stardock},
    {"Transports   :", &ec::ProfileRecord::transports_active,
     &ec::ProfileRecord::transports_stardock},
    {"ETACs        :", &ec::ProfileRecord::etacs_active, &ec::ProfileRecord::etacs_stardock},
}};

}  // namespace

std::vector<StatusItem> StatusItems(const ec::ProfileRecord& p) {
    // Rank strings go through kit::DigitsOnly before they are shown.
    const std::string rank_planets = kit::DigitsOnly(p.planet_rank.Str());
    const std::string rank_product = kit::DigitsOnly(p.production_rank.Str());
    // An empty tax rate shows nothing, not a lone "%".
    const std::string tax = p.tax_rate.Empty() ? "" : kit::DigitsOnly(p.tax_rate.Str()) + "%";
    // Each item reads {x, y, colour, shadow, text}. Labels and values sit in two column pairs, at
    // x 8/120 and 176/288, with rows 10 pixels apart.
    std::vector<StatusItem> items = {
        {8, 8, 15, 9, "Empire Name:"},         {112, 8, 14, 9, p.empire_name.Str()},
        {8, 24, 14, 4, "Nr. Planets  :"},      {120, 24, 15, 4, p.planet_count.Str()},
        {176, 24, 14, 4, "Rank/Planets :"},    {288, 24, 15, 4, rank_planets},
        {8, 34, 14, 4, "Pres. Product:"},      {120, 34, 15, 4, p.present_production.Str()},
        {176, 34, 14, 4, "Rank/Product :"},    {288, 34, 15, 4, rank_product},
        {8, 44, 14, 4, "Poten.Product:"},      {120, 44, 15, 4, p.potential_production.Str()},
        {176, 44, 14, 4, "Tax Rate     :"},    {288, 44, 15, 4, tax},
        {8, 54, 14, 4, "Avail. Points:"},      {120, 54, 15, 4, p.available_points.Str()},
        {176, 54, 14, 4, "Max # Fleets :"},    {288, 54, 15, 4, p.max_fleets.Str()},
        {8, 64, 14, 4, "Empire Effic.:"},      {120, 64, 15, 4, p.efficiency.Str()},
        {176, 64, 14, 4, "Curr.# Fleets:"},    {288, 64, 15, 4, p.current_fleets.Str()},
        {8, 80, 2, 15, "Units (active duty)"}, {176, 80, 2, 15, "Units (in stardoc)"},
    };
    // Unit rows start at y 96 and step by 10, so the six rows fill 96 to 146 and the StarBases row
    // follows at 156.
    int y = 96;
    for (const UnitRow& row : kUnitRows) {
        items.push_back({8, y, 7, 4, row.label});
        // Each unit's label appears twice: the active value goes at x 120 and the stardock value
        // at x 288, each beside its own copy of the label.
        items.push_back({120, y, 15, 9, (p.*row.active).Str()});
        items.push_back({176, y, 7, 4, row.label});
        items.push_back({288, y, 15, 2, (p.*row.stardock).Str()});
        y += 10;
    }
    const std::vector<StatusItem> rest = {
        {8, 156, 7, 4, "StarBases    :"},   {120, 156, 15, 9, p.starbases_active.Str()},
        {176, 156, 7, 4, "StarBases    :"}, {288, 156, 15, 2, p.starbases_stardock.Str()},
        {8, 166, 7, 4, "Armies       :"},   {120, 166, 15, 9, p.armies.Str()},
        {8, 176, 7, 4, "Grn Batteries:"},   {120, 176, 15, 9, p.ground_batteries.Str()},
        {120, 190, 15, 4, "AUTOPILOT:"},    {208, 190, 4, 14, p.autopilot.Str()},
        {8, 214, 14, 12, kBannerLine},      {8, 224, 14, 12, kMottoLine},
    };
    // The remaining rows, ending with the two banner lines at y 214 and 224, are appended after
    // the unit rows, so typing runs top to bottom.
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

void ShowEmpireStatus(Viewer& v) {
    kit::Graph& g = v.graph;
    // These guards restore the pointer and the drawing settings when the function returns,
    // including the early return below.
    PointerHidden hidden(v.mouse);
    DrawingKept kept(g);
    // Only the frame is drawn: the map stays visible inside it.
    if (!v.popups.Open(g, kPanel.x1, kPanel.y1, kPanel.x2, kPanel.y2, kit::kSolidLn, 14,
                       kit::kEmptyFill, 0)) {
        // If the popup cannot open, nothing is drawn and no click is waited for.
        return;
    }
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    // The vertical justification centres each line of text on its item's y.
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    for (const StatusItem& item : StatusItems(v.profile)) {
        kit::ShadowedText(g, item.x, item.y, item.colour, item.shadow, 1, item.text);
    }
    // All items are typed in one pass; then a single click closes the panel, and Close restores
    // what lay beneath it.
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

}  // namespace quindar
