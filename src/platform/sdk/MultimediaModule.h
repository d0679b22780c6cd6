#pragma once

class MultimediaBackend;

// Loads the multimedia module the first time the camera or a sound is used.
namespace MultimediaModule {

// The module's entry, or nullptr (logged once) when the module cannot be loaded.
MultimediaBackend* backend();

} // namespace MultimediaModule
