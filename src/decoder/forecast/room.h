// The room of forecasts. They call the full mode's readers and the default mode's stages;
// neither of those calls them.
#pragma once

#ifndef VORLAKS_FORECAST_ROOM
#error "A stage of the default mode or the full mode's walk includes forecasts."
#endif
