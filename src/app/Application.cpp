#include "app/Application.h"

namespace tenfold {

Application::Application(const ApplicationPaths& paths)
    : _storage(paths.playerFolder / "tenfold.db"),
      _remoteConfig(paths.dataFolder / "remote_config.json", paths.playerFolder / "remote_config_override.json") {
    _remoteConfig.Fetch();
    _frameLoop.AddHook(FramePhase::EndOfFrame, [this](float) { _storage.SaveDirty(); });
}

Application::~Application() { Shutdown(); }

void Application::Shutdown() { _storage.SaveDirty(); }

}  // namespace tenfold
