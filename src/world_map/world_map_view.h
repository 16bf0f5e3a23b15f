#pragma once
// The world map's view drawn into a surface (world_map_view.cpp).
#include "framework/surface.h"
#include "world_map/engine/world_tools.h"

// The background, the chips of the visible cells, the events in view, the
// grid and the pen's frame at the tools' cursor.
void DrawWorldMapView(cSurface& back, const cWorldView& view, const cWorldTools& tools);
