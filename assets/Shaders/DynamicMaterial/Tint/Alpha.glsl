// Texture times the renderer's colour, alpha-blended.
#include "DynamicMaterial/ColorOperation/NoAlphaAdditive"
