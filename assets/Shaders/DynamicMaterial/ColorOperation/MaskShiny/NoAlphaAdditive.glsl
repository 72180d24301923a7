// The keywords MASK and SHINY select the rest.
#include "DynamicMaterial/ColorOperation/NoAlphaAdditive"
