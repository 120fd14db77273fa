#include "engine/audio/AlsaQuiet.h"

#include <dlfcn.h>

namespace engine::audio {
namespace {

// The C signature ALSA calls its error handler with.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void Discard(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaMessages() {
  // SDL opens the same shared library later; keeping it loaded keeps the handler in place.
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&Discard);
}

}  // namespace engine::audio
