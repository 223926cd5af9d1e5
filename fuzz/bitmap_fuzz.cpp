// The logo bitmap "osr.bmp": whatever the file's headers claim, the loader
// keeps inside the bytes it has, and a loaded bitmap draws, stretched and
// with its proportions kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "headless/recording_device.h"
#include "persistence/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CDIB dib;
    const bool loaded = dib.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (loaded == dib.IsEmpty()) std::abort();
    if (!loaded) return 0;
    if (dib.BitsOffset() > size) std::abort();
    CRecordingDevice device(CRecordingDevice::LetterCaps(300));
    device.StartPage();
    dib.Draw(device, 10, 10, 0, 150);
    dib.Draw(device, 10, 10, 600, 150);
    dib.Draw(device, 0, 0, 1, 1);
    return 0;
}
