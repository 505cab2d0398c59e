/*
 * Tests checkForUpdate and openFeedbackSite against a local HttpServer. The server replies with
 * its body as the version code, records each request path in requestTargets, and runs onRequest
 * while a request is being served. init rebuilds the server, state, prompts and opener for every
 * test, with update notices on, a fixed uniqueId and the program's own version code; cleanup drops
 * the state before the server. In these tests checkForUpdate returns true only when the user says
 * yes and the opener succeeds.
 */
#include "engine/clock.h"
#include "executor/updatecheck.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "httpserver.h"
#include "platform/locations.h"
#include "platform/updateservice.h"
#include "platform/urlopener.h"
#include "scriptedprompts.h"
#include "storage/global.h"

#include <QTest>

using namespace moravel;
using namespace std::chrono_literals;
using moravel::testing::HttpServer;
using moravel::testing::ScriptedPrompts;
using RecordingOpener = moravel::testing::RecordingUrlOpener;

// The step after a cleaning run and "Feedback and support", against a real HTTP server of the
// test's own; the user's answers and the browser are scripted.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void checkForUpdate_sameVersion_asksNothing();
    void checkForUpdate_newerVersion_no_keepsRunning();
    void checkForUpdate_newerVersion_yes_opensDownloadPageWithFreshTelemetry_andEnds();
    void checkForUpdate_noticesOff_stillSendsTelemetry_butAsksNothing();
    void checkForUpdate_replyNotAnInteger_showsErrorAndAsksNothing();
    void checkForUpdate_noBrowser_showsAddress_andKeepsRunning();
    void checkForUpdate_noHost_doesNothing();

    void feedback_opensSiteRootWithTelemetry_data();
    void feedback_opensSiteRootWithTelemetry();
    void feedback_noHost_tellsUser();

private:
    // Held by unique_ptr so init can build a new server and state for each test.
    std::unique_ptr<HttpServer> m_server;
    FixedLocations m_locations;
    FixedClock m_clock;
    std::unique_ptr<global> m_state;
    ScriptedPrompts m_prompts;
    RecordingOpener m_opener;
};

void UpdateCheckTest::init() {
    m_server = std::make_unique<HttpServer>();
    QVERIFY(m_server->isListening());
    m_state = std::make_unique<global>(m_locations, m_clock);
    m_state->uniqueId = 4711;
    m_state->versionCode = ownVersionCode;
    // Notices on, so a newer version leads to a question unless a test turns them off.
    m_state->chkForUpdates = true;
    m_state->newRule();
    m_prompts = ScriptedPrompts();
    m_opener = RecordingOpener();
}

void UpdateCheckTest::cleanup() {
    // The state is released before the server, the reverse of their creation in init.
    m_state.reset();
    m_server.reset();
}

void UpdateCheckTest::checkForUpdate_sameVersion_asksNothing() {
    m_server->body = "30";
    const UpdateService service(m_server->root(), 5s);
    // A reply equal to the program's own code: one request, no question, no page, false returned.
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QCOMPARE(m_server->requestTargets.size(), 1);
    QVERIFY(m_prompts.everything().isEmpty());
    QVERIFY(m_opener.opened.isEmpty());
}

void UpdateCheckTest::checkForUpdate_newerVersion_no_keepsRunning() {
    m_server->body = "31";
    m_prompts.answers = {false};
    const UpdateService service(m_server->root(), 5s);
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QCOMPARE(m_prompts.questions,
             QStringList{QStringLiteral(
                 "There is a newer version of Moravel. Do you want to download it it?")});
    QVERIFY(m_prompts.messages.isEmpty());
    QVERIFY(m_opener.opened.isEmpty());
}

void UpdateCheckTest::
    checkForUpdate_newerVersion_yes_opensDownloadPageWithFreshTelemetry_andEnds() {
    m_server->body = "31";
    const QString sentTelemetry = m_state->telemetryString();
    // The state moves on while the request is under way; the download page gets the new state.
    m_server->onRequest = [this] { m_state->logLines.emplace_back(); };
    m_prompts.answers = {true};
    const UpdateService service(m_server->root(), 5s);
    QVERIFY(checkForUpdate(*m_state, m_prompts, m_opener, service));

    // The check sends the telemetry taken before the request, while the download address is built
    // afresh after the answer.
    QCOMPARE(m_server->requestTargets,
             QList<QByteArray>{"/getVerCode.aspx?hbase=" + sentTelemetry.toLatin1()});
    const QString laterTelemetry = m_state->telemetryString();
    QVERIFY(laterTelemetry != sentTelemetry);
    QCOMPARE(m_opener.opened,
             QList<QUrl>{
                 QUrl(m_server->root() + QStringLiteral("update.aspx?hbase=") + laterTelemetry)});
    QCOMPARE(m_prompts.questions.size(), 1);
}

void UpdateCheckTest::checkForUpdate_noticesOff_stillSendsTelemetry_butAsksNothing() {
    m_state->chkForUpdates = false;
    m_server->body = "31";
    const UpdateService service(m_server->root(), 5s);
    // With notices off the request is still made, but a newer version leads to no question.
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QCOMPARE(m_server->requestTargets,
             QList<QByteArray>{"/getVerCode.aspx?hbase=" + m_state->telemetryString().toLatin1()});
    QVERIFY(m_prompts.everything().isEmpty());
    QVERIFY(m_opener.opened.isEmpty());
}

void UpdateCheckTest::checkForUpdate_replyNotAnInteger_showsErrorAndAsksNothing() {
    // A trailing newline makes the reply not an integer; the message quotes it between doubled
    // single quotes, newline included.
    m_server->body = "31\n";
    const UpdateService service(m_server->root(), 5s);
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QCOMPARE(m_prompts.messages,
             QStringList{QStringLiteral("''31\n'' is not a valid integer value")});
    QVERIFY(m_prompts.questions.isEmpty());
    QVERIFY(m_opener.opened.isEmpty());
}

void UpdateCheckTest::checkForUpdate_noBrowser_showsAddress_andKeepsRunning() {
    m_server->body = "31";
    // The opener reports failure but still records the address, and the one message repeats that
    // address for the user.
    m_opener.works = false;
    const UpdateService service(m_server->root(), 5s);
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QCOMPARE(m_opener.opened.size(), 1);
    QCOMPARE(m_prompts.messages.size(), 1);
    QVERIFY(m_prompts.messages.first().contains(m_opener.opened.first().toString()));
}

void UpdateCheckTest::checkForUpdate_noHost_doesNothing() {
    // With an empty host: no prompt, no page, false returned.
    const UpdateService service(QString(), 5s);
    QVERIFY(!checkForUpdate(*m_state, m_prompts, m_opener, service));
    QVERIFY(m_prompts.everything().isEmpty());
    QVERIFY(m_opener.opened.isEmpty());
}

void UpdateCheckTest::feedback_opensSiteRootWithTelemetry_data() {
    QTest::addColumn<QString>("host");
    // Both forms must give the same address, with one slash before ?hbase=.
    QTest::newRow("site root") << QStringLiteral("http://support.example.org/");
    QTest::newRow("without the final slash") << QStringLiteral("http://support.example.org");
}

void UpdateCheckTest::feedback_opensSiteRootWithTelemetry() {
    QFETCH(QString, host);
    openFeedbackSite(*m_state, host, m_prompts, m_opener);
    QCOMPARE(m_opener.opened,
             QList<QUrl>{QUrl(QStringLiteral("http://support.example.org/?hbase=") +
                              m_state->telemetryString())});
    QVERIFY(m_prompts.everything().isEmpty());
}

void UpdateCheckTest::feedback_noHost_tellsUser() {
    // Without a host nothing opens and one message says there is no support site.
    openFeedbackSite(*m_state, QString(), m_prompts, m_opener);
    QVERIFY(m_opener.opened.isEmpty());
    QCOMPARE(m_prompts.messages.size(), 1);
    QVERIFY(m_prompts.messages.first().contains(QStringLiteral("no support site")));
}

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "test_updatecheck.moc"
