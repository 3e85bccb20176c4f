#pragma once

#include "platform/core/Vec2.h"
#include "scenes/SettingsContent.h"

#include <string>

namespace engine {
class GameObject;
}

namespace vantrel {

class Setting_Panel;

// The settings panel: music and sound toggles, the look sensitivity slider, the blood colour
// options and a back button, over a backdrop that covers the whole screen (so nothing behind it
// is pressed). `parent` is the object the menu shows to open the panel; Back and Esc hide it
// again (it becomes a MenuPanel of its scene's PanelStack). The panel itself is its child
// "SettingsPanel".
class SettingsPanelBuilder {
public:
    // How the panel treats music that is playing when it opens: the menus' Setting_Panel starts
    // or stops it to match the stored flag; music_handler, for scenes whose music must run on,
    // only shows the flag.
    enum class Music { Apply, FlagOnly };

    static engine::GameObject& build(engine::GameObject& parent, const SettingsContent& content,
                                     Music music = Music::Apply);

    SettingsPanelBuilder() = delete;

private:
    static Setting_Panel& addPanelBehaviour(engine::GameObject& panel, Music music);
    static void buildHeader(engine::GameObject& panel, engine::GameObject& parent, const SettingsContent& content);
    static void buildSoundRows(engine::GameObject& panel, Setting_Panel& settings, const SettingsContent& content);
    static void buildSensitivityRow(engine::GameObject& panel, Setting_Panel& settings, const SettingsContent& content);
    static void buildBloodRow(engine::GameObject& panel, const SettingsContent& content);
    // A row's icon and caption; returns the row's object, at the row's height.
    static engine::GameObject& row(engine::GameObject& panel, const std::string& name, float y,
                                   const std::string& sprite, const std::string& caption);
    static engine::GameObject& icon(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                    engine::Vec2 size, const std::string& sprite);
};

} // namespace vantrel
