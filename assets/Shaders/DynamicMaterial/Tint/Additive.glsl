// Texture times the renderer's colour, added to what lies behind.
#include "DynamicMaterial/ColorOperation/NoAlphaAdditive"

#pragma default MyDstMode 1
