// Until the command loops exist the viewer ends right after loading.
#include "quindar/loops.h"

namespace quindar {

void DrawStartScreen(Viewer&) {}
void RunMainMenu(Viewer&) {}

}  // namespace quindar
