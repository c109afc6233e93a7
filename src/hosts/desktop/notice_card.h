// The card on which the window shows a message of its own, over the game.
#pragma once

#include "engine/draw_list.h"

namespace kolvane {

void addNoticeCard(DrawList& screen, std::string_view message);

}  // namespace kolvane
