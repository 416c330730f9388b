// The room of the default mode's stages. The pass, the full mode and forecasts call them; the
// foundations of the decoder (text rules, the group list, the values) do not.
#pragma once

#ifndef VORLAKS_STAGES_ROOM
#error "A unit outside the decoder's rooms includes the default mode's stages."
#endif
