// The texture in its own colours: `_Color` stays white, and the renderer gives only its alpha.
#define TINT
#include "DynamicMaterial/ColorOperation/NoAlphaAdditive"
