/*
 * Runs the planet edit form and the owner chooser over a planet record, and holds the helpers they
 * use: field texts to and from stored values, the possible values derived from production, and the
 * mapping from a click to a chooser line and from a line to an owner choice. EditPlanet visits
 * name, owner, year, production, potential, armies and batteries in that order, writing each field
 * into the record as soon as it is entered, then derives the possible values. The owner step opens
 * the chooser as a second popup over the form and polls the left button until a line with a choice
 * is clicked or a quit is requested.
 */
#include "quindar/planet_form.h"

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

// Fill colour of the form popup; the input fields and the cleared owner bar use it too, so they
// match the form.
constexpr uint8_t kFormBackground = 6;
constexpr uint8_t kFieldX = 112;

struct FormLabel {
    std::string_view text;
    int y;
};
// Label rows go in 10-pixel steps, and the fields are asked on the same rows (10, 20, 30 and so
// on), so each input sits on its label's line.
constexpr FormLabel kFormLabels[] = {
    {"Planet Name:", 10}, {"Owner      :", 20}, {"Info Year  :", 30}, {"Production :", 40},
    {"Potential  :", 50}, {"Armies     :", 60}, {"Batteries  :", 70},
};

// Empire i goes on row 10 * i, so a nameless empire leaves its row blank while the others keep
// their line numbers; the three fixed lines sit on rows 260, 270 and 280, the 26th to 28th rows.
void DrawChooser(Viewer& v) {
    kit::Graph& g = v.graph;
    for (int i = 1; i <= kEmpireEntries; ++i) {
        const ec::EmpireRecord& e = v.empires[i];
        if (e.name.Empty()) continue;
        g.SetColor(15);
        g.OutTextXY(20, 10 * i, e.id.Str());
        g.OutTextXY(40, 10 * i, e.name.Str());
        g.SetColor(StatusColour(e));
        g.OutTextXY(210, 10 * i, e.status.Str());
    }
    g.SetColor(14);
    g.OutTextXY(20, 260, "UNKNOWN");
    g.OutTextXY(20, 270, "FREE");
    g.OutTextXY(20, 280, "Exit (Keep old if any)");
}

// The row is narrowed to a byte for the input helper; every row the form uses fits.
std::string FieldText(Viewer& v, int y, uint8_t max_length, std::string_view initial) {
    return kit::TextInputField(v.graph, v.input, v.helpers, kFieldX, static_cast<uint8_t>(y),
                               max_length, kFormBackground, initial);
}

}  // namespace

std::string FormOwnerText(const Tables& tables, uint8_t owner) {
    if (owner == ec::kOwnerPlayer) return "****YOURS****";
    // An empire's name as stored, trailing blanks and all.
    if (const ec::EmpireRecord* empire = tables.EmpireOf(owner)) return empire->name.Str();
    return OwnerName(tables, owner);
}

std::string ByteFieldText(uint8_t value) {
    return value == ec::kByteNotAvailable ? "" : kit::NumberText(value);
}

std::string WordFieldText(int16_t value) {
    return value == ec::kWordNotAvailable ? "" : kit::NumberText(value);
}

uint8_t ByteFromField(std::string_view text) {
    if (text.empty()) return ec::kByteNotAvailable;
    // The number is cut to its low 8 bits: "300" gives 300 & 0xFF = 44.
    return static_cast<uint8_t>(static_cast<uint16_t>(kit::TextToNumber(text)) & 0xFF);
}

int16_t WordFromField(std::string_view text) {
    if (text.empty()) return ec::kWordNotAvailable;
    return kit::TextToNumber(text);
}

void DerivePossibleValues(ec::PlanetRecord& r) {
    // Both inputs must be known, else the possible values keep what they held; with present
    // production 12, possible batteries become 12 and possible armies 120.
    if (r.ground_batteries == ec::kWordNotAvailable ||
        r.present_production == ec::kByteNotAvailable)
        return;
    r.possible_batteries = r.present_production;
    r.possible_armies = static_cast<int16_t>(r.present_production * 10);
}

int ChooserLineAt(int x, int y) {
    // Example: a click at (300, 320) is inside the hit area and gives (320 - 55) / 10 + 1 = 27,
    // the FREE line.
    if (!kOwnerChooserHitArea.Contains(x, y)) return 0;
    return (y - 55) / 10 + 1;
}

std::optional<OwnerChoice> ChoiceOnLine(const Tables& tables, int line, uint8_t current_owner) {
    // An empire line offers a choice only for a named empire; a click on a blank empire row
    // answers nothing, and the chooser keeps waiting.
    if (line >= 1 && line <= kEmpireEntries) {
        const ec::EmpireRecord& e = tables.empires[line];
        if (e.name.Empty()) return std::nullopt;
        return OwnerChoice{static_cast<uint8_t>(line),
                           static_cast<uint8_t>(e.status.Str() == "  *" ? 1 : 0)};
    }
    // The fixed lines carry no own flag, so the record's own flag stays as it was.
    if (line == kChooserUnknownLine) return OwnerChoice{ec::kOwnerUnknown, std::nullopt};
    if (line == kChooserFreeLine) return OwnerChoice{ec::kOwnerFree, std::nullopt};
    if (line == kChooserKeepLine) return OwnerChoice{current_owner, std::nullopt};
    return std::nullopt;
}

uint8_t ChooseOwner(Viewer& v, ec::PlanetRecord& record) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    const Rect r = kOwnerChooserRect;
    // Opening the popup comes first: when it fails nothing is drawn and the owner comes back
    // unchanged.
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 4, kit::kSolidFill, 0)) {
        return record.owner;  // no room for the list: the owner stays
    }
    DrawChooser(v);
    v.mouse.Show();
    std::optional<OwnerChoice> choice;
    // The loop polls without waiting; it ends only on a click that ChoiceOnLine turns into a
    // choice, or on a quit request, which keeps the current owner.
    while (!choice) {
        if (v.input.quit_requested()) {
            choice = OwnerChoice{record.owner, std::nullopt};
            break;
        }
        if (!v.mouse.ButtonPressed(kit::Button::kLeft)) continue;
        const kit::PointerPosition p = v.mouse.Read();
        choice = ChoiceOnLine(v, ChooserLineAt(p.x, p.y), record.owner);
    }
    v.mouse.Hide();
    v.popups.Close(g);
    // Only an empire choice carries an own flag; the owner itself is returned for the caller to
    // store.
    if (choice->own_flag) record.own_flag = *choice->own_flag;
    return choice->owner;
}

void EditPlanet(Viewer& v, ec::PlanetRecord& record, bool on_left) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    // The pointer stays hidden during the text fields; only the chooser and the end of the form
    // show it.
    v.mouse.Hide();
    const Rect r = EditFormRect(on_left);
    // Without room for the form, the pointer is shown again and the record is left as it was.
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill,
                       kFormBackground)) {
        v.mouse.Show();
        return;
    }
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    g.SetColor(15);
    for (const FormLabel& label : kFormLabels) g.OutTextXY(8, label.y, label.text);
    g.SetColor(14);
    g.OutTextXY(8, 100, "Empty Fields for Not Available");
    // The current name and owner are drawn before input starts; the name field then takes over the
    // same position.
    g.OutTextXY(kFieldX, 10, record.name.Str());
    g.OutTextXY(kFieldX, 20, FormOwnerText(v, record.owner));

    // Each field is written back as soon as it is left, so the chooser that follows already works
    // on the new name.
    record.name.Set(FieldText(v, 10, 20, record.name.Str()));

    record.owner = ChooseOwner(v, record);
    g.SetColor(14);
    g.SetFillStyle(kit::kSolidFill, kFormBackground);
    // Clears the old owner text, from the field column to x 274 over rows 15 to 25, so the new
    // name is not drawn over it.
    g.Bar(kFieldX, 15, 274, 25);
    g.OutTextXY(kFieldX, 20, FormOwnerText(v, record.owner));

    // The year and the number fields take at most 4 characters; an empty number field stores the
    // not-available value.
    record.info_date.Set(FieldText(v, 30, 4, record.info_date.Str()));
    record.present_production =
        ByteFromField(FieldText(v, 40, 4, ByteFieldText(record.present_production)));
    record.potential_production =
        ByteFromField(FieldText(v, 50, 4, ByteFieldText(record.potential_production)));
    record.armies = WordFromField(FieldText(v, 60, 4, WordFieldText(record.armies)));
    record.ground_batteries =
        WordFromField(FieldText(v, 70, 4, WordFieldText(record.ground_batteries)));
    // Comes after the batteries field, since it needs both the batteries and the present
    // production entered above.
    DerivePossibleValues(record);

    v.popups.Close(g);
    v.mouse.Show();
}

}  // namespace quindar
