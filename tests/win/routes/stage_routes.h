#pragma once
// The route table of the stage window: every window and dialog a user
// reaches from it, one row each.
#include <vector>

#include "route_table.h"

const std::vector<cRoute>& StageWindowRoutes();
