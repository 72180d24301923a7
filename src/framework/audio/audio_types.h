#pragma once

namespace Music {

void RegisterAudioTypes();

} // namespace Music
