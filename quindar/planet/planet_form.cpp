/*
 * Runs the planet edit form. EditPlanet opens a popup, draws the labels and the current name and
 * owner, and lets FillForm walk the fields top to bottom on a copy of the record, so an Esc at any
 * field leaves the caller's record as it was. The owner comes from a second popup listing the
 * loaded empires and the Unknown, Free and Keep lines; a click's y becomes a line, and the line
 * becomes an owner. Number fields show empty for the not-available codes and are asked again, with
 * a range message, until their text fits.
 */
#include "quindar/planet/planet_form.h"

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/command_loop.h"
#include "quindar/draw_scope.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

constexpr uint8_t kFormBackground = 6;
constexpr uint8_t kFieldX = 112;

struct FormLabel {
    std::string_view text;
    int y;
};
constexpr FormLabel kFormLabels[] = {
    {"Planet Name:", 10}, {"Owner      :", 20}, {"Info Year  :", 30}, {"Production :", 40},
    {"Potential  :", 50}, {"Armies     :", 60}, {"Batteries  :", 70},
};

void DrawChooser(Viewer& v) {
    kit::Graph& g = v.graph;
    // Empire i goes at y = 10 * i; an empire with an empty name leaves its line blank but keeps
    // the spacing, so the line numbers stay equal to the empire indices.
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

std::string FieldText(Viewer& v, int y, uint8_t max_length, std::string_view initial) {
    return kit::TextInputField(v.graph, v.input, v.helpers, kFieldX, static_cast<uint8_t>(y),
                               max_length, kFormBackground, initial);
}

}  // namespace

std::string FormOwnerText(const Tables& tables, uint8_t owner) {
    // The player shows as a fixed marker; codes without a loaded empire fall back to OwnerName's
    // words.
    if (owner == ec::kOwnerPlayer) return "****YOURS****";
    // An empire's name as stored, trailing blanks and all.
    if (const ec::EmpireRecord* empire = tables.EmpireOf(owner)) return empire->name.Str();
    return OwnerName(tables, owner);
}

std::string ByteFieldText(uint8_t value) {
    // The not-available code shows as an empty field, as the form's note says; ByteFromField maps
    // empty back to that code.
    return value == ec::kByteNotAvailable ? "" : kit::NumberText(value);
}

std::string WordFieldText(int16_t value) {
    return value == ec::kWordNotAvailable ? "" : kit::NumberText(value);
}

uint8_t ByteFromField(std::string_view text) {
    if (text.empty()) return ec::kByteNotAvailable;
    // Only the low byte is kept; text that passed FieldTextFits as a byte is already below
    // kByteNotAvailable.
    return static_cast<uint8_t>(static_cast<uint16_t>(kit::TextToNumber(text)) & 0xFF);
}

int16_t WordFromField(std::string_view text) {
    if (text.empty()) return ec::kWordNotAvailable;
    return kit::TextToNumber(text);
}

void DerivePossibleValues(ec::PlanetRecord& r) {
    // Skipped when batteries or production is not available. Otherwise production 12 gives 12
    // possible batteries and 120 possible armies.
    if (r.ground_batteries == ec::kWordNotAvailable ||
        r.present_production == ec::kByteNotAvailable)
        return;
    r.possible_batteries = r.present_production;
    r.possible_armies = static_cast<int16_t>(r.present_production * 10);
}

int ChooserLineAt(int x, int y) {
    if (!kOwnerChooserHitArea.Contains(x, y)) return 0;
    return (y - 55) / 10 + 1;
}

std::optional<OwnerChoice> ChoiceOnLine(const Tables& tables, int line, uint8_t current_owner) {
    if (line >= 1 && line <= kEmpireEntries) {
        const ec::EmpireRecord& e = tables.empires[line];
        if (e.name.Empty()) return std::nullopt;
        // The own flag is 1 only for an empire whose status reads two blanks and a star, else 0;
        // the other lines carry no flag.
        return OwnerChoice{static_cast<uint8_t>(line),
                           static_cast<uint8_t>(e.status.Str() == "  *" ? 1 : 0)};
    }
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
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 4, kit::kSolidFill, 0)) {
        return record.owner;  // no room for the list: the owner stays
    }
    DrawChooser(v);
    v.mouse.Show();
    std::optional<OwnerChoice> choice;
    // A click that gives no choice leaves the loop waiting for another.
    while (!choice) {
        const LoopEvent e = NextLoopEvent(v, kit::Button::kLeft);
        if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) {
            // As "Exit (Keep old if any)".
            choice = OwnerChoice{record.owner, std::nullopt};
        } else if (e.kind == LoopEventKind::kClick) {
            choice = ChoiceOnLine(v, ChooserLineAt(e.at.x, e.at.y), record.owner);
        }
    }
    v.mouse.Hide();
    v.popups.Close(g);
    // Only an empire line carries an own flag, so Unknown, Free, Keep and Esc leave the record's
    // flag as it was.
    if (choice->own_flag) record.own_flag = *choice->own_flag;
    return choice->owner;
}

bool FieldTextFits(FieldRange range, std::string_view text) {
    if (text.empty()) return true;
    // Four digits at most, so stoi cannot overflow; a sign or any other character fails. Empty
    // always fits and means not available.
    if (text.size() > 4) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int value = std::stoi(std::string(text));
    switch (range) {
        case FieldRange::kByte:
            return value < ec::kByteNotAvailable;
        case FieldRange::kWord:
            return value < ec::kWordNotAvailable;
        case FieldRange::kYear:
            // A year is checked only by length: any four digits fit, "0042" included.
            return text.size() == 4;
    }
    return false;
}

const char* FieldRangeMessage(FieldRange range) {
    switch (range) {
        case FieldRange::kByte:
            return "0 to 254";
        case FieldRange::kWord:
            return "0 to 9998";
        case FieldRange::kYear:
            return "4 digits";
    }
    return "";
}

namespace {

constexpr int kMessageY = 85;

// Writes the range message under the fields, or clears it for nullptr.
void ShowRangeMessage(kit::Graph& g, const char* message) {
    // The colour is saved and restored so the message does not change the colour later text is
    // drawn in.
    const int colour = g.GetColor();
    g.SetFillStyle(kit::kSolidFill, kFormBackground);
    g.Bar(8, kMessageY - 5, 290, kMessageY + 4);
    if (message != nullptr) {
        g.SetColor(15);
        g.OutTextXY(kFieldX, kMessageY, message);
    }
    g.SetColor(colour);
}

// Asks for the field until its text fits its range; nothing when the player
// left it with Esc.
std::optional<std::string> CheckedField(Viewer& v, int y, FieldRange range, std::string text) {
    for (;;) {
        // Each round starts from the last text typed, so a rejected entry stays for correcting;
        // the message is cleared once the text fits.
        text = FieldText(v, y, 4, text);
        if (v.helpers.escaped) return std::nullopt;
        const bool fits = FieldTextFits(range, text);
        ShowRangeMessage(v.graph, fits ? nullptr : FieldRangeMessage(range));
        if (fits) return text;
    }
}

// The fields after the owner, from the form's top down.
struct NumberField {
    int y;
    FieldRange range;
};
constexpr NumberField kProductionField{40, FieldRange::kByte};
constexpr NumberField kPotentialField{50, FieldRange::kByte};
constexpr NumberField kArmiesField{60, FieldRange::kWord};
constexpr NumberField kBatteriesField{70, FieldRange::kWord};

// The form's fields in order on a copy of the record; false when left with
// Esc.
bool FillForm(Viewer& v, ec::PlanetRecord& r) {
    kit::Graph& g = v.graph;
    // The name field holds up to 20 characters.
    const std::string name = FieldText(v, 10, 20, r.name.Str());
    if (v.helpers.escaped) return false;
    // A name left as it was keeps its stored trailing blanks.
    if (name != kit::TrimRight(r.name.Str())) r.name.Set(name);

    // ChooseOwner may also set r's own flag.
    r.owner = ChooseOwner(v, r);
    g.SetColor(14);
    g.SetFillStyle(kit::kSolidFill, kFormBackground);
    // Clears the owner field before the chosen owner's text is written over it.
    g.Bar(kFieldX, 15, 274, 25);
    g.OutTextXY(kFieldX, 20, FormOwnerText(v, r.owner));

    const auto year = CheckedField(v, 30, FieldRange::kYear, kit::TrimRight(r.info_date.Str()));
    if (!year) return false;
    r.info_date.Set(*year);
    // Each asks for its field and stores the answer; false when left with Esc.
    auto byte_field = [&](const NumberField& f, uint8_t& value) {
        const auto text = CheckedField(v, f.y, f.range, ByteFieldText(value));
        if (text) value = ByteFromField(*text);
        return text.has_value();
    };
    auto word_field = [&](const NumberField& f, int16_t& value) {
        const auto text = CheckedField(v, f.y, f.range, WordFieldText(value));
        if (text) value = WordFromField(*text);
        return text.has_value();
    };
    // The ||'s stop at the first Esc, skipping the later fields and DerivePossibleValues.
    if (!byte_field(kProductionField, r.present_production) ||
        !byte_field(kPotentialField, r.potential_production) ||
        !word_field(kArmiesField, r.armies) || !word_field(kBatteriesField, r.ground_batteries))
        return false;
    DerivePossibleValues(r);
    return true;
}

}  // namespace

bool EditPlanet(Viewer& v, ec::PlanetRecord& record, bool on_left) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    v.mouse.Hide();
    const Rect r = EditFormRect(on_left);
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill,
                       kFormBackground)) {
        v.mouse.Show();
        // When the form cannot open, the record is left as it was but true is returned, so the
        // caller redraws the panel as after an edit.
        return true;
    }
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    g.SetColor(15);
    for (const FormLabel& label : kFormLabels) g.OutTextXY(8, label.y, label.text);
    g.SetColor(14);
    g.OutTextXY(8, 100, "Empty Fields for Not Available");
    g.OutTextXY(kFieldX, 10, record.name.Str());
    g.OutTextXY(kFieldX, 20, FormOwnerText(v, record.owner));

    ec::PlanetRecord edited = record;
    const bool filled = FillForm(v, edited);
    if (filled) record = edited;

    v.popups.Close(g);
    v.mouse.Show();
    return filled;
}

}  // namespace quindar
