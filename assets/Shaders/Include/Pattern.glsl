// For patterns that are fixed in the world and must not shimmer in the distance.

#ifdef FRAGMENT
// A number from 0 to 1 that looks random from one whole-numbered cell to the next.
float CellNoise(vec2 cell) {
    vec2 seed = fract(cell * vec2(0.3719, 0.7137) + 0.23);
    return fract(seed.x * seed.y * 91.7 + seed.x * 17.3);
}

// How much of a pixel is covered by lines of `width` on the whole numbers. All three are measured in cells.
vec2 Lines(vec2 cells, vec2 width, vec2 pixel) {
    vec2 gap = 0.5 - abs(fract(cells) - 0.5);
    vec2 drawn = max(width, pixel);
    vec2 cover = clamp((drawn * 0.5 - gap) / pixel + 0.5, 0.0, 1.0) * width / drawn;
    return mix(cover, width, clamp(pixel * 2.0 - 0.5, 0.0, 1.0));
}
#endif
