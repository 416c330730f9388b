// The room of the full-decoding mode. Its units may call the default mode's stages; no stage
// may call them, so that the default mode, the program as its users have always known it,
// cannot drift: a stage that includes a header of this room does not compile.
#pragma once

#ifndef VORLAKS_FULL_MODE_ROOM
#error "A stage of the default mode includes the full-decoding mode."
#endif
