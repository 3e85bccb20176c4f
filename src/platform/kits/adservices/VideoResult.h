#pragma once

namespace engine::ads {

// How a video advert ended.
enum class VideoResult { Failed, Skipped, Finished };

} // namespace engine::ads
