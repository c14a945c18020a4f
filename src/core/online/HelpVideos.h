#pragma once

#include "core/online/OnlineServices.h"

// The help videos of the main window from the maker's server (its address from
// "PARAM\Online.ini"; with none set nothing is asked and the feature is hidden). Asked once at
// start-up, with a read time-out of 2 seconds.
class ServerHelpVideos : public IHelpVideos {
public:
    bool LoadHelpVideos(QWidget* videoPanel) override;
};
