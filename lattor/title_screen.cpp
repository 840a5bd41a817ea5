// The title screen shown in colour mode: a banner over the whole screen, a
// framed window that takes all later output, and two status lines; at the
// end a key wait, and the screen handed back in the mode found at start.
#include "conkit/helpers.h"
#include "lattor/program.h"

namespace lattor {

namespace {
constexpr std::string_view kBannerText = " Lattor V 1.00 ";
// Framed (1) and shadowed (16); the 4 bit has no effect.
constexpr uint8_t kWindowStyle = 21;
constexpr std::string_view kCreditLine =
    "Lattor V 1.00 - made by the Quindar companion crew - map desk edition";
constexpr std::string_view kSubtitleLine =
    "EC capture file converter for the Quindar viewer: galaxy map reader";
}  // namespace

void ShowTitleScreen(Lattor& app) {
    conkit::Console& con = app.con;
    app.title_shown = true;
    conkit::InitWindows(app.windows, con);
    conkit::FillBanner(con, kBannerText, 12, 4);
    conkit::SetWindowColors(app.windows, con, 15, 2, 7, 14, 2, 8);
    if (conkit::OpenWindow(app.windows, con, 20, 5, 60, 17, kWindowStyle, "") ==
        conkit::OpenResult::kOpened)
        con.ClrScr();
    conkit::WriteStatusLine(app.windows, con, conkit::CenterText(kCreditLine), 14, 4, false);
    conkit::WriteStatusLine(app.windows, con, conkit::CenterText(kSubtitleLine), 14, 4, true);
    con.WriteLn(kBannerLine);
    con.WriteLn(kMakerLine);
}

void CloseTitleScreen(Lattor& app) {
    (void)conkit::GetKey(app.con);
    (void)conkit::CloseWindow(app.windows, app.con);
    app.con.TextMode(app.saved_mode);
}

}  // namespace lattor
