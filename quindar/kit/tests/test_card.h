// A test card that uses every drawing operation of the graphics library and
// both fonts; its picture is kept as a golden image.
#pragma once

#include "kit/graph.h"

namespace kit {

// Draws the card on an open Graph, leaving the full-screen viewport current.
void DrawTestCard(Graph& g);

}  // namespace kit
