/*
 * Draws the planet panel for an index entry: the labels from a fixed table, then the values of the
 * record read from Planets.dat, which is kept in the viewer's panel_record. The owner line and the
 * value texts are formatted here, with "N/A" for values not available. With wait set, a left press
 * closes the popup; without it the popup stays open for the caller.
 */
#include "quindar/planet_panel.h"

#include <string>

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/map.h"

namespace quindar {
namespace {

struct PanelLabel {
    const char* text;
    int x;
    int y;
    int colour;
};
constexpr PanelLabel kLabels[] = {
    {"Name    : ", 8, 12, 14},     {"Owner   :", 8, 22, 14},
    {"Location:", 8, 32, 14},      {"---------------------------------------------", 8, 42, 15},
    {"Date of Info:", 8, 52, 11},  {"Present Prod:", 8, 62, 11},
    {"Potential  :", 160, 62, 11}, {"Armies      :", 8, 72, 11},
    {"Possible   :", 160, 72, 11}, {"Ground Batt.:", 8, 82, 11},
    {"Possible   :", 160, 82, 11}, {"Avail. Pts  :", 8, 92, 11},
    {"Efficiency  :", 8, 102, 11}, {"Status      :", 8, 112, 11},
};

// Every number goes through a 16-bit value before formatting, so bytes and words print the same
// way.
std::string Number(int n) { return kit::NumberText(static_cast<int16_t>(n)); }
std::string ByteOrNa(uint8_t n) { return n == ec::kByteNotAvailable ? "N/A" : Number(n); }
std::string WordOrNa(int16_t n) { return n == ec::kWordNotAvailable ? "N/A" : Number(n); }

// The owner line's text and shadow colour; owner codes that name no loaded
// empire show as unknown.
void OwnerText(const Tables& t, uint8_t owner, std::string& text, int& shadow) {
    if (owner == ec::kOwnerPlayer) {
        text = "****YOURS****";
        shadow = 1;
    } else if (owner >= ec::kOwnerFree) {
        text = "FREE";
        shadow = 14;
    } else if (const ec::EmpireRecord* empire = t.EmpireOf(owner)) {
        text = empire->name.Str();
        shadow = 4;
    } else {
        text = "UNKNOWN";
        shadow = 0;
    }
}

void DrawValues(Viewer& v, const ec::PlanetRecord& p) {
    kit::Graph& g = v.graph;
    kit::ShadowedText(g, 88, 12, 15, 12, 0, p.name.Str());
    std::string owner;
    int shadow = 0;
    OwnerText(v, p.owner, owner, shadow);
    kit::ShadowedText(g, 88, 22, 15, shadow, 0, owner);
    g.SetColor(10);
    g.OutTextXY(88, 32, Number(p.x) + "," + Number(p.y));
    g.SetColor(14);
    g.OutTextXY(120, 52, p.info_date.Str());
    g.OutTextXY(120, 62, ByteOrNa(p.present_production));
    g.OutTextXY(264, 62, ByteOrNa(p.potential_production));
    g.OutTextXY(120, 72, WordOrNa(p.armies));
    g.OutTextXY(264, 72, WordOrNa(p.possible_armies));
    g.OutTextXY(120, 82, WordOrNa(p.ground_batteries));
    g.OutTextXY(264, 82, WordOrNa(p.possible_batteries));
    // Available points appear only for the player's planet; for any other owner the space stays
    // blank.
    if (p.owner == ec::kOwnerPlayer) g.OutTextXY(120, 92, Number(p.available_points));
    g.OutTextXY(120, 102,
                p.efficiency == ec::kByteNotAvailable ? "N/A" : Number(p.efficiency) + "%");
    kit::StatusLines(g, 120, 112, p.status.Str());
}

}  // namespace

void ShowPlanetPanel(Viewer& v, int entry, bool wait) {
    kit::Graph& g = v.graph;
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    for (const PanelLabel& l : kLabels) {
        g.SetColor(l.colour);
        g.OutTextXY(l.x, l.y, l.text);
    }
    // The record is read from the file at each showing and replaces whatever panel_record held
    // before.
    v.panel_record = ReadPlanetRecord(v, v.planets[entry].record_number);
    DrawValues(v, v.panel_record);
    // Without wait the popup stays open and closing it is left to the caller.
    if (!wait) return;
    v.mouse.WaitForPress(kit::Button::kLeft);
    v.popups.Close(g);
}

}  // namespace quindar
