#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "platform/services/Http.h"

namespace test {

// Stands for the network while installed: writes down what would have been asked, answers
// nothing.
class CountingHttp : public IHttp {
public:
    CountingHttp() : previous_(&Http()) { SetHttp(this); }
    ~CountingHttp() override { SetHttp(previous_ == this ? nullptr : previous_); }

    HttpReply Get(const QUrl& url, const HttpLimits&, const Progress&) override {
        asked << url;
        return {0, {}, QStringLiteral("no network in this test")};
    }
    QList<QUrl> asked;

private:
    IHttp* previous_;
};

} // namespace test
