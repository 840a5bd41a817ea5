/*
 * Draws the planet panel from a record: a fixed table of labels, then each value formatted by its
 * own text function at fixed columns, with values not available shown as "N/A". BlankPlanetRecord
 * supplies the record for a cell that has none, and PanelOwnerLine picks the owner's text and
 * shadow colour by the kind of owner. The read-only panel draws the record already held for the
 * index entry, waits for a left press, closes the popup and shows the pointer, so the caller must
 * have opened the popup with the pointer hidden.
 */
#include "quindar/planet/planet_panel.h"

#include <string_view>

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

// One label of the panel: its text, its left end, its row (text is justified to the vertical
// centre, so y is the middle of the line) and its colour.
struct PanelLabel {
    std::string_view text;
    int x;
    int y;
    int colour;
};

constexpr PanelLabel kLabels[] = {
    {"Name    : ", 8, 12, 14},     {"Owner   :", 8, 22, 14},
    {"Location:", 8, 32, 14},      {"------------------------------------", 8, 42, 15},
    {"Date of Info:", 8, 52, 11},  {"Present Prod:", 8, 62, 11},
    {"Potential  :", 160, 62, 11}, {"Armies      :", 8, 72, 11},
    {"Possible   :", 160, 72, 11}, {"Ground Batt.:", 8, 82, 11},
    {"Possible   :", 160, 82, 11}, {"Avail. Pts  :", 8, 92, 11},
    {"Efficiency  :", 8, 102, 11}, {"Status      :", 8, 112, 11},
};

}  // namespace

// Only the coordinates, owner and numbers are set; the name, date and status texts are left as the
// record type makes them, and the coordinates are stored as bytes.
ec::PlanetRecord BlankPlanetRecord(int x, int y) {
    ec::PlanetRecord r;
    r.x = static_cast<uint8_t>(x);
    r.y = static_cast<uint8_t>(y);
    r.own_flag = 0;
    r.owner = ec::kOwnerUnknown;
    r.present_production = ec::kByteNotAvailable;
    r.potential_production = ec::kByteNotAvailable;
    r.armies = ec::kWordNotAvailable;
    r.ground_batteries = ec::kWordNotAvailable;
    r.possible_armies = ec::kWordNotAvailable;
    r.possible_batteries = ec::kWordNotAvailable;
    r.armies_line_value = ec::kByteNotAvailable;
    r.available_points = ec::kByteNotAvailable;
    r.efficiency = ec::kByteNotAvailable;
    r.spare = ec::kByteNotAvailable;
    return r;
}

OwnerLine PanelOwnerLine(const Tables& tables, uint8_t owner) {
    // Player and free owners get fixed texts; lost and unknown owners leave the switch and fall to
    // OwnerName with shadow 0.
    switch (KindOfOwner(tables, owner)) {
        case OwnerKind::kPlayer:
            return {"****YOURS****", 1};
        case OwnerKind::kFree:
            return {"FREE", 14};
        case OwnerKind::kEnemy:
        case OwnerKind::kEmpire:
            // The name as stored, trailing blanks and all.
            return {tables.EmpireOf(owner)->name.Str(), 4};
        case OwnerKind::kLost:
        case OwnerKind::kUnknown:
            break;
    }
    return {OwnerName(tables, owner), 0};
}

std::string ByteValueText(uint8_t value) {
    return value == ec::kByteNotAvailable ? "N/A" : kit::NumberText(value);
}

std::string WordValueText(int16_t value) {
    return value == ec::kWordNotAvailable ? "N/A" : kit::NumberText(value);
}

std::string EfficiencyText(uint8_t value) {
    return value == ec::kByteNotAvailable ? "N/A" : kit::NumberText(value) + "%";
}

std::string AvailablePointsText(const ec::PlanetRecord& record) {
    // Any other owner gets an empty text, so the line after the label stays blank rather than
    // showing "N/A".
    return record.owner == ec::kOwnerPlayer ? kit::NumberText(record.available_points) : "";
}

void DrawPlanetPanel(Canvas c, const Tables& t, const ec::PlanetRecord& record) {
    kit::Graph& g = c.graph;
    // Both guards act for the whole draw: the pointer is shown again and the caller's drawing
    // state put back when the function returns.
    PointerHidden hidden(c.mouse);
    DrawingKept kept(g);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    for (const PanelLabel& label : kLabels) {
        g.SetColor(label.colour);
        g.OutTextXY(label.x, label.y, label.text);
    }

    // The name always has shadow colour 12; the owner's shadow comes from PanelOwnerLine, for
    // example 4 for an empire.
    kit::ShadowedText(g, 88, 12, 15, 12, 0, record.name.Str());
    const OwnerLine owner = PanelOwnerLine(t, record.owner);
    kit::ShadowedText(g, 88, 22, 15, owner.shadow, 0, owner.text);
    g.SetColor(10);
    g.OutTextXY(88, 32, kit::NumberText(record.x) + "," + kit::NumberText(record.y));

    g.SetColor(14);
    g.OutTextXY(120, 52, record.info_date.Str());
    g.OutTextXY(120, 62, ByteValueText(record.present_production));
    g.OutTextXY(264, 62, ByteValueText(record.potential_production));
    g.OutTextXY(120, 72, WordValueText(record.armies));
    g.OutTextXY(264, 72, WordValueText(record.possible_armies));
    g.OutTextXY(120, 82, WordValueText(record.ground_batteries));
    g.OutTextXY(264, 82, WordValueText(record.possible_batteries));
    g.OutTextXY(120, 92, AvailablePointsText(record));
    g.OutTextXY(120, 102, EfficiencyText(record.efficiency));
    // The status text is drawn by StatusLines starting at row 112, below the other values.
    kit::StatusLines(g, 120, 112, record.status.Str());
}

void ShowPlanetPanelReadOnly(Viewer& v, int entry) {
    // Draws the record already held in planet_records for the entry, not one read anew from the
    // file; only a left press ends the wait.
    DrawPlanetPanel(v.canvas(), v, v.planet_records[entry]);
    v.mouse.WaitForPress(kit::Button::kLeft);
    // Closes the popup the caller opened, then shows the pointer the caller hid.
    v.popups.Close(v.graph);
    v.mouse.Show();
}

}  // namespace quindar
