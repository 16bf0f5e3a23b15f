#pragma once
// The route table of the stage window: every window and dialog a user
// reaches from it, one row each.
#include <vector>

#include "route_table.h"

const std::vector<cRoute>& StageWindowRoutes();
// The stage window's row of that name (a failure, and the first row, when
// there is none).
const cRoute& StageRoute(const char* lpName);
