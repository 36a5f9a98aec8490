// The end of every archive operation: the grid is hidden and shown again (redrawn in
// full), then the current directory is listed again, after the save question when
// comments were changed.
#pragma once

namespace zuv {

void refresh_listing();

}  // namespace zuv
