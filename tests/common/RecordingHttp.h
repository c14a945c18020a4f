#pragma once

#include <QList>
#include <QString>

#include "platform/services/Http.h"

namespace test {

// The error of a request given up by one of its time-outs.
inline const QString kHttpTimedOut = QStringLiteral("Λήξη χρόνου αναμονής");

// The real network while installed, each reply written down: how a request ended (refused at
// once, or given up by a time-out) is told by its error, never by the time it took.
class RecordingHttp : public IHttp {
public:
    RecordingHttp() : previous_(&Http()) { SetHttp(this); }
    ~RecordingHttp() override { SetHttp(previous_ == this ? nullptr : previous_); }

    HttpReply Get(const QUrl& url, const HttpLimits& limits, const Progress& progress) override {
        replies << real_.Get(url, limits, progress);
        return replies.last();
    }
    QList<HttpReply> replies;

private:
    IHttp* previous_;
    QtHttp real_;
};

} // namespace test
