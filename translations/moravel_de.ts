<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cli</name>
    <message>
        <source>Goes ahead without asking, and stops at once on Ctrl-C.</source>
        <translation>Fährt ohne Rückfrage fort und hält bei Strg-C sofort an.</translation>
    </message>
    <message>
        <source>Tidies as a timer or cron does: no question; items planned Delete or Ask and
items changed in the last 10 minutes stay on the desktop. While another
Moravel runs it does nothing and exits 0: the next due time tries again.</source>
        <translation>Räumt auf wie ein Timer oder Cron: ohne Rückfrage; Objekte, für die
Löschen oder Nachfragen geplant ist, und in den letzten 10 Minuten
geänderte Objekte bleiben auf dem Schreibtisch. Läuft ein anderes
Moravel, tut er nichts und endet mit 0: Beim nächsten fälligen Termin
wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Cleans your desktop as planned (see plan): prints how many items will be
deleted, trashed, archived, moved and left, asks &quot;Proceed? [y/N]&quot;, then carries
the plan out with a progress bar and logs every cleaned item. Ctrl-C stops the
run between two items, after asking; SIGTERM and SIGHUP stop it there without
asking. At the end it says how many items were cleaned, left as planned, changed
since the plan, failed and not reached. Refused when the desktop is empty or an
item is still planned as &quot;? Ask what to do&quot;, and while another Moravel runs.
After the run, a build with an update host asks it for a newer version; --yes
does not answer its download question. Exit status 0 only when the run went
ahead and cleaned or left every item as planned.
With --auto (for cron or the moravel-clean.timer systemd user timer, which
`systemctl --user enable --now moravel-clean.timer` turns on) it asks nothing,
leaves items planned Delete or &quot;? Ask what to do&quot; and items changed in the
last 10 minutes on the desktop, prints a summary and checks for no update;
exit status 0 when the run went ahead (or had nothing to take) and handled every
item it reached. While another Moravel runs it exits 0 without a word and
waits for the next due time. After a run a desktop notification tells what
was done when a session bus is there.</source>
        <translation>Räumt Ihren Schreibtisch wie geplant auf (siehe plan): gibt aus, wie viele
Objekte gelöscht, in den Papierkorb verschoben, archiviert, verschoben und
belassen werden, fragt „Fortfahren? [j/N]“, führt dann den Plan mit einem
Fortschrittsbalken aus und protokolliert jedes aufgeräumte Objekt. Strg-C
hält den Lauf nach einer Rückfrage zwischen zwei Objekten an; SIGTERM und
SIGHUP halten ihn dort ohne Rückfrage an. Am Ende nennt er, wie viele
Objekte aufgeräumt, wie geplant belassen, seit dem Plan geändert,
fehlgeschlagen und nicht erreicht wurden. Abgelehnt, wenn der Schreibtisch
leer ist oder für ein Objekt noch „? Nachfragen“ geplant ist, und während
ein anderes Moravel läuft. Nach dem Lauf fragt eine Ausgabe mit
Update-Server diesen nach einer neueren Version; --yes beantwortet die Frage
nach dem Herunterladen nicht. Exit-Status 0 nur, wenn der Lauf stattfand und
jedes Objekt wie geplant aufgeräumt oder belassen hat.
Mit --auto (für Cron oder den systemd-Benutzer-Timer moravel-clean.timer,
den `systemctl --user enable --now moravel-clean.timer` einschaltet) fragt
er nichts, lässt Objekte, für die Löschen oder „? Nachfragen“ geplant ist,
und in den letzten 10 Minuten geänderte Objekte auf dem Schreibtisch, gibt
eine Zusammenfassung aus und sucht nicht nach Aktualisierungen; Exit-Status
0, wenn der Lauf stattfand (oder nichts zu tun hatte) und jedes erreichte
Objekt behandelt hat. Läuft ein anderes Moravel, endet er wortlos mit 0 und
wartet auf den nächsten fälligen Termin. Nach einem Lauf meldet eine
Benachrichtigung, was getan wurde, sofern ein Sitzungsbus vorhanden ist.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Moravel keeps your desktop tidy: it plans an action for every item on your
desktop from your rules, cleans the desktop and logs every cleaned item.
moravel-cli works on the same configuration and log as the Moravel window.

Commands:
</source>
        <translation>Moravel hält Ihren Schreibtisch aufgeräumt: Es plant für jedes Objekt auf Ihrem
Schreibtisch eine Aktion nach Ihren Regeln, räumt den Schreibtisch auf und
protokolliert jedes aufgeräumte Objekt.
moravel-cli arbeitet mit derselben Konfiguration und demselben Protokoll wie
das Moravel-Fenster.

Befehle:
</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure or refusal, 2 wrong usage.
With --json, standard output holds the JSON document alone; hints and errors go
to standard error.
</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag oder Ablehnung, 2 falscher Aufruf.
Mit --json enthält die Standardausgabe nur das JSON-Dokument; Hinweise und
Fehler gehen auf die Standardfehlerausgabe.
</translation>
    </message>
    <message>
        <source>Prints the records as one JSON array.</source>
        <translation>Gibt die Einträge als ein JSON-Array aus.</translation>
    </message>
    <message>
        <source>Only names that match MASK (&quot;*&quot;, &quot;?&quot;, &quot;[set]&quot;); a mask without &quot;*&quot;
finds every name that contains it. Default, and &quot;*.*&quot;: every name.</source>
        <translation>Nur Namen, die zu MASK passen („*“, „?“, „[Zeichen]“); eine Maske ohne
„*“ findet jeden Namen, der sie enthält. Standard, und „*.*“: jeder
Name.</translation>
    </message>
    <message>
        <source>Only items cleaned on DATE, written in your short date format as the
Cleaning date column shows it. Default: every date.</source>
        <translation>Nur Objekte, die am DATE aufgeräumt wurden, in Ihrem kurzen Datumsformat
geschrieben, wie es die Spalte „Aufräumdatum“ zeigt. Standard: jedes
Datum.</translation>
    </message>
    <message>
        <source>Lists every matching record, not only the newest 50.</source>
        <translation>Listet jeden passenden Eintrag auf, nicht nur die neuesten 50.</translation>
    </message>
    <message>
        <source>Lists the items that cleaning runs took off the desktop: the newest 50 records
that match, in name order, with their action, cleaning date and destination.
With --json each record also carries its index in the log, and a name that is
not UTF-8 its exact bytes in hexadecimal, under itemNameBytes.</source>
        <translation>Listet die Objekte auf, die Aufräumvorgänge vom Schreibtisch genommen haben:
die neuesten 50 passenden Einträge, nach Namen sortiert, mit Aktion,
Aufräumdatum und Ziel. Mit --json enthält jeder Eintrag auch seinen Index im
Protokoll und bei einem Namen, der kein UTF-8 ist, dessen genaue Bytes
hexadezimal unter itemNameBytes.</translation>
    </message>
    <message>
        <source>Prints the plan as one JSON array.</source>
        <translation>Gibt den Plan als ein JSON-Array aus.</translation>
    </message>
    <message>
        <source>Scans your desktop and prints the plan: every item with its type, size, last
change, desktop, planned action and destination, then the number of items per
action. Nothing on disk is changed. In --json, a name that is not UTF-8 also
comes as its exact bytes in hexadecimal, under nameBytes.</source>
        <translation>Durchsucht Ihren Schreibtisch und gibt den Plan aus: jedes Objekt mit Typ,
Größe, letzter Änderung, Schreibtisch, geplanter Aktion und Ziel, danach die
Anzahl der Objekte je Aktion. Auf dem Datenträger wird nichts geändert. Bei
--json steht ein Name, der kein UTF-8 ist, zusätzlich als genaue Bytes
hexadezimal unter nameBytes.</translation>
    </message>
    <message>
        <source>Copies the items of the given log records (the index that log --json shows)
back to your desktop; they also stay where they were cleaned to. An item whose
name is taken on the desktop comes back under a new name. A recycled item is
moved back out of the trash while the trash still holds it; deleted items have
nowhere to come back from and are passed over. Ctrl-C, SIGTERM and SIGHUP stop
it before the next item and say how far it got. Refused while another Moravel
runs. Exit status 0 only when every item came back.</source>
        <translation>Kopiert die Objekte der angegebenen Protokolleinträge (der Index, den log
--json zeigt) zurück auf Ihren Schreibtisch; sie bleiben auch dort, wohin
sie aufgeräumt wurden. Ein Objekt, dessen Name auf dem Schreibtisch schon
vergeben ist, kommt unter einem neuen Namen zurück. Ein Objekt im Papierkorb
wird aus dem Papierkorb zurückverschoben, solange dieser es noch enthält;
gelöschte Objekte können nirgendwoher zurückkommen und werden übergangen.
Strg-C, SIGTERM und SIGHUP halten ihn vor dem nächsten Objekt an, und er
sagt, wie weit er gekommen ist. Abgelehnt, während ein anderes Moravel
läuft. Exit-Status 0 nur, wenn jedes Objekt zurückgekommen ist.</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>%1 (--yes)</source>
        <extracomment>%1 is the letter for Yes; --yes is the option that answered the question.</extracomment>
        <translation>%1 (--yes)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a log record index.</source>
        <translation>„%1“ ist kein Index eines Protokolleintrags.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop.</source>
        <translation>„%1“ wurde auf dem Schreibtisch wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop as &quot;%2&quot;.</source>
        <translation>„%1“ wurde als „%2“ auf dem Schreibtisch wiederhergestellt.</translation>
    </message>
    <message>
        <source>Give the index of at least one log record.</source>
        <translation>Geben Sie den Index mindestens eines Protokolleintrags an.</translation>
    </message>
    <message>
        <source>There is no log record %1: the log is empty.</source>
        <translation>Es gibt keinen Protokolleintrag %1: Das Protokoll ist leer.</translation>
    </message>
    <message>
        <source>There is no log record %1: the indexes go from 0 to %2.</source>
        <translation>Es gibt keinen Protokolleintrag %1: Die Indizes reichen von 0 bis %2.</translation>
    </message>
    <message>
        <source>--auto asks nothing already: give --auto or --yes, not both.</source>
        <translation>--auto fragt ohnehin nichts: Geben Sie --auto oder --yes an, nicht beides.</translation>
    </message>
    <message>
        <source>Give at most one run number.</source>
        <translation>Geben Sie höchstens eine Vorgangsnummer an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a run number.</source>
        <translation>„%1“ ist keine Vorgangsnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation>„%1“ ist wieder auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop as &quot;%2&quot;.</source>
        <translation>„%1“ ist als „%2“ wieder auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>Usage: moravel-cli %1</source>
        <extracomment>%1 is the command&apos;s synopsis, as &quot;clean [--yes | --auto]&quot;; it stays as it is.</extracomment>
        <translation>Aufruf: moravel-cli %1</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Run &apos;moravel-cli --help&apos; for the commands and their options.</source>
        <translation>Rufen Sie „moravel-cli --help“ auf, um die Befehle und ihre Optionen zu sehen.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The letter that answers Yes to a question in the terminal (German &quot;j&quot;); lower case.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word that answers Yes to a question in the terminal (German &quot;ja&quot;); lower case.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>The letter for No in a question in the terminal (German &quot;n&quot;); it is shown in upper case, as the answer given when the person just presses Enter.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source> [%1/%2] </source>
        <extracomment>Follows a question in the terminal: %1 is the letter for Yes, %2 the one for No.</extracomment>
        <translation> [%1/%2] </translation>
    </message>
    <message>
        <source>%1 (no terminal to ask)</source>
        <extracomment>%1 is the letter for No, in upper case.</extracomment>
        <translation>%1 (kein Terminal für eine Rückfrage)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of an action, %2 the number of items planned for it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in your short date format (for example %2).</source>
        <translation>„%1“ ist kein Datum in Ihrem kurzen Datumsformat (zum Beispiel %2).</translation>
    </message>
    <message numerus="yes">
        <source>Showing first %n items, run again with --all to show all</source>
        <translation>
            <numerusform>Es wird nur %n Objekt angezeigt; mit --all erneut aufrufen, um alle anzuzeigen</numerusform>
            <numerusform>Es werden nur die ersten %n Objekte angezeigt; mit --all erneut aufrufen, um alle anzuzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Goes ahead without asking.</source>
        <translation>Fährt ohne Rückfrage fort.</translation>
    </message>
    <message>
        <source>Undoes a whole cleaning run (RUN is the operationNumber that log --json shows;
without it, the newest run that still has something to bring back): says how
many items will come back and how many were deleted and cannot, asks, then
moves every archived or moved item back to your desktop under the name it had
there and takes every recycled item back out of the trash. An item whose name
is taken on the desktop comes back as &quot;name (2).ext&quot;. The log keeps its records
and notes each item that came back, which is then no longer offered for
restore. Ctrl-C stops it between two items, after asking; SIGTERM and SIGHUP
stop it there without asking. Refused while another Moravel runs. Exit status 0
only when every item that could come back came back.</source>
        <translation>Macht einen ganzen Aufräumvorgang rückgängig (RUN ist die operationNumber,
die log --json zeigt; ohne sie der neueste Vorgang, der noch etwas
zurückzuholen hat): sagt, wie viele Objekte zurückkommen und wie viele
gelöscht wurden und nicht zurückkommen können, fragt nach, verschiebt dann
jedes archivierte oder verschobene Objekt unter dem Namen, den es dort
hatte, zurück auf Ihren Schreibtisch und holt jedes Objekt aus dem
Papierkorb zurück. Ein Objekt, dessen Name auf dem Schreibtisch schon
vergeben ist, kommt als „Name (2).ext“ zurück. Das Protokoll behält seine
Einträge und vermerkt jedes zurückgekommene Objekt, das dann nicht mehr zur
Wiederherstellung angeboten wird. Strg-C hält ihn nach einer Rückfrage
zwischen zwei Objekten an; SIGTERM und SIGHUP halten ihn dort ohne Rückfrage
an. Abgelehnt, während ein anderes Moravel läuft. Exit-Status 0 nur, wenn
jedes Objekt, das zurückkommen konnte, zurückgekommen ist.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Leave on Desktop</source>
        <translation>Auf dem Schreibtisch lassen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Move to Folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>? Ask what to do</source>
        <extracomment>The action of an item or a rule whose action the person chooses at each cleaning.</extracomment>
        <translation>? Nachfragen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid mask at (%2)</source>
        <extracomment>%1 is the mask as the user typed it, %2 the position of the fault in it.</extracomment>
        <translation>„%1“ ist an Stelle (%2) eine ungültige Maske</translation>
    </message>
    <message>
        <source>: a mask may hold at most %1 stars</source>
        <extracomment>Follows &quot;&apos;%1&apos; is an invalid mask at (%2)&quot; directly.</extracomment>
        <translation>: Eine Maske darf höchstens %1 Sterne enthalten</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Alle Objekte</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the conditions of one rule, as in &quot;name like *.txt and is folder&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>name like %1</source>
        <extracomment>A rule&apos;s condition; %1 is a file name mask such as &quot;*.txt&quot;.</extracomment>
        <translation>Name wie %1</translation>
    </message>
    <message>
        <source>size&gt;%1 MB</source>
        <extracomment>A rule&apos;s condition; %1 is a number of megabytes.</extracomment>
        <translation>Größe&gt;%1 MB</translation>
    </message>
    <message>
        <source>last change before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation>letzte Änderung vor mehr als %1 Tagen</translation>
    </message>
    <message>
        <source>last access before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation>letzter Zugriff vor mehr als %1 Tagen</translation>
    </message>
    <message>
        <source> (not a whole number from 0 to %1: holds for no item)</source>
        <translation> (keine ganze Zahl von 0 bis %1: trifft auf kein Objekt zu)</translation>
    </message>
    <message>
        <source>is folder</source>
        <extracomment>A rule&apos;s condition: the item is a folder.</extracomment>
        <translation>ist Ordner</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>There is nothing to clean.</source>
        <translation>Es gibt nichts aufzuräumen.</translation>
    </message>
    <message>
        <source>Please choose what to do with the file: &quot;%1&quot;</source>
        <translation>Bitte wählen Sie, was mit der Datei geschehen soll: „%1“</translation>
    </message>
    <message>
        <source>Do you want to stop the cleaning process?</source>
        <translation>Möchten Sie das Aufräumen abbrechen?</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Aufräumen abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation>Aufräumen abgeschlossen: %1 aufgeräumt.</translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned, %2 left on the desktop as planned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;; %2 a number.</extracomment>
        <translation>Aufräumen abgeschlossen: %1 aufgeräumt, %2 wie geplant auf dem Schreibtisch belassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n items had changed since the plan was made and were left on the desktop.</source>
        <translation>
            <numerusform>%n Objekt wurde seit der Erstellung des Plans geändert und auf dem Schreibtisch belassen.</numerusform>
            <numerusform>%n Objekte wurden seit der Erstellung des Plans geändert und auf dem Schreibtisch belassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be cleaned.</source>
        <translation>
            <numerusform>%n Objekt konnte nicht aufgeräumt werden.</numerusform>
            <numerusform>%n Objekte konnten nicht aufgeräumt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run stopped part-way: %n items are still on the desktop.</source>
        <translation>
            <numerusform>Der Vorgang wurde vorzeitig angehalten: %n Objekt ist noch auf dem Schreibtisch.</numerusform>
            <numerusform>Der Vorgang wurde vorzeitig angehalten: %n Objekte sind noch auf dem Schreibtisch.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error while saving log. </source>
        <translation>Fehler beim Speichern des Protokolls. </translation>
    </message>
    <message>
        <source> when saving settings</source>
        <translation> beim Speichern der Einstellungen</translation>
    </message>
    <message>
        <source>A cleaning or a restore is under way. Please wait until it has finished.</source>
        <translation>Ein Aufräumvorgang oder eine Wiederherstellung läuft gerade. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; is not a full path.</source>
        <translation>Der Archivordner „%1“ ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <source>No archive folder is set. Choose one in the settings.</source>
        <translation>Es ist kein Archivordner festgelegt. Wählen Sie einen in den Einstellungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: no folder is set for it.</source>
        <translation>„%1“ wurde nicht verschoben: Dafür ist kein Ordner festgelegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: it holds the archive folder or Moravel&apos;s own data.</source>
        <translation>„%1“ blieb an seinem Platz: Es enthält den Archivordner oder Moravels eigene Daten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed since the plan was made, so it was left on the desktop.</source>
        <translation>„%1“ wurde seit der Erstellung des Plans geändert und deshalb auf dem Schreibtisch belassen.</translation>
    </message>
    <message>
        <source>The desktop folder &quot;%1&quot; is no longer the folder the plan was made for. Nothing was touched; look at the new plan and start again.</source>
        <translation>Der Schreibtischordner „%1“ ist nicht mehr der Ordner, für den der Plan erstellt wurde. Es wurde nichts angetastet; sehen Sie sich den neuen Plan an und beginnen Sie erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: %2 The run stopped there.</source>
        <translation>„%1“ blieb an seinem Platz: %2 Der Vorgang wurde dort angehalten.</translation>
    </message>
    <message>
        <source>Moravel was stopped while it was changing your files. What it had begun is now finished or cleared away:</source>
        <translation>Moravel wurde angehalten, während es Ihre Dateien änderte. Was es begonnen hatte, ist jetzt abgeschlossen oder beseitigt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is recorded in the log: %2</source>
        <translation>„%1“ ist im Protokoll verzeichnet: %2</translation>
    </message>
    <message>
        <source>a half-made copy was removed from &quot;%1&quot;</source>
        <translation>eine halb fertige Kopie wurde aus „%1“ entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still on the desktop; part of it may be gone.</source>
        <translation>„%1“ ist noch auf dem Schreibtisch; ein Teil davon könnte fehlen.</translation>
    </message>
    <message>
        <source>What Moravel was doing when it was stopped could not be finished: %1</source>
        <translation>Was Moravel beim Anhalten gerade tat, konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cleaned, but its record could not be written to the log. %2 The run stopped there; nothing else was touched.</source>
        <translation>„%1“ wurde aufgeräumt, aber sein Eintrag konnte nicht ins Protokoll geschrieben werden. %2 Der Vorgang wurde dort angehalten; sonst wurde nichts angetastet.</translation>
    </message>
    <message>
        <source>These items were cleaned but have no record in the log:</source>
        <translation>Diese Objekte wurden aufgeräumt, haben aber keinen Eintrag im Protokoll:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>now in &quot;%1&quot;</source>
        <translation>jetzt in „%1“</translation>
    </message>
    <message>
        <source>moved to the trash</source>
        <translation>in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: the folder &quot;%2&quot; is not a full path.</source>
        <translation>„%1“ wurde nicht verschoben: Der Ordner „%2“ ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <source>Your desktop folder could not be found. Nothing was restored.</source>
        <translation>Ihr Schreibtischordner wurde nicht gefunden. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: its name does not name one item of the desktop.</source>
        <translation>„%1“ blieb an seinem Platz: Sein Name bezeichnet nicht genau ein Objekt des Schreibtischs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log does not give a plain file name for it.</source>
        <translation>„%1“ wurde nicht wiederhergestellt: Das Protokoll nennt keinen einfachen Dateinamen dafür.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are back on the desktop:</source>
        <translation>
            <numerusform>%n Objekt ist wieder auf dem Schreibtisch:</numerusform>
            <numerusform>%n Objekte sind wieder auf dem Schreibtisch:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; → &quot;%2&quot;</source>
        <translation>„%1“ → „%2“</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weiteres.</numerusform>
            <numerusform>… und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be restored.</source>
        <translation>
            <numerusform>%n Objekt konnte nicht wiederhergestellt werden.</numerusform>
            <numerusform>%n Objekte konnten nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped part-way: %1 back on the desktop, %2 not restored.</source>
        <translation>Die Wiederherstellung wurde vorzeitig angehalten: %1 wieder auf dem Schreibtisch, %2 nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash, so it cannot be put back.</source>
        <translation>„%1“ ist nicht mehr im Papierkorb und kann daher nicht zurückgelegt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop, but its entry &quot;%2&quot; could not be removed from the trash: %3.</source>
        <translation>„%1“ ist wieder auf dem Schreibtisch, aber sein Eintrag „%2“ konnte nicht aus dem Papierkorb entfernt werden: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log gives &quot;%2&quot;, which is not a full path.</source>
        <translation>„%1“ wurde nicht wiederhergestellt: Das Protokoll nennt „%2“, was kein vollständiger Pfad ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted</source>
        <translation>
            <numerusform>%n Objekt wird gelöscht</numerusform>
            <numerusform>%n Objekte werden gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the recycle bin</source>
        <translation>
            <numerusform>%n Objekt wird in den Papierkorb verschoben</numerusform>
            <numerusform>%n Objekte werden in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be archived</source>
        <translation>
            <numerusform>%n Objekt wird archiviert</numerusform>
            <numerusform>%n Objekte werden archiviert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the folders defined in rules</source>
        <translation>
            <numerusform>%n Objekt wird in den durch Regeln festgelegten Ordner verschoben</numerusform>
            <numerusform>%n Objekte werden in die durch Regeln festgelegten Ordner verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be left on desktop</source>
        <translation>
            <numerusform>%n Objekt bleibt auf dem Schreibtisch</numerusform>
            <numerusform>%n Objekte bleiben auf dem Schreibtisch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop.</source>
        <translation>
            <numerusform>%n Objekt kommt zurück auf den Schreibtisch.</numerusform>
            <numerusform>%n Objekte kommen zurück auf den Schreibtisch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n were deleted and cannot.</source>
        <extracomment>%1 is &quot;N items will come back to the desktop&quot;; %n counts the deleted items.</extracomment>
        <translation>
            <numerusform>%1, %n wurde gelöscht und kann nicht zurückkommen.</numerusform>
            <numerusform>%1, %n wurden gelöscht und können nicht zurückkommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop</source>
        <translation>
            <numerusform>%n Objekt kommt zurück auf den Schreibtisch</numerusform>
            <numerusform>%n Objekte kommen zurück auf den Schreibtisch</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no cleaning with anything left to bring back.</source>
        <translation>Es gibt keinen Aufräumvorgang, von dem noch etwas zurückzuholen ist.</translation>
    </message>
    <message>
        <source>Cleaning %1 has nothing left to bring back.</source>
        <translation>Beim Aufräumvorgang %1 gibt es nichts mehr zurückzuholen.</translation>
    </message>
    <message>
        <source>Do you want to stop the undo?</source>
        <translation>Möchten Sie das Rückgängigmachen abbrechen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2 and cannot come back.</source>
        <translation>„%1“ ist nicht mehr in %2 und kann nicht zurückkommen.</translation>
    </message>
    <message>
        <source>Undo finished: %1 back on the desktop.</source>
        <translation>Rückgängigmachen abgeschlossen: %1 wieder auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>%1 could not come back.</source>
        <translation>Nicht zurückholbar: %1.</translation>
    </message>
    <message>
        <source>%1 were deleted or are gone.</source>
        <translation>Gelöscht oder nicht mehr vorhanden: %1.</translation>
    </message>
    <message>
        <source>The undo stopped part-way: %1 not brought back.</source>
        <translation>Das Rückgängigmachen wurde vorzeitig angehalten: %1 nicht zurückgeholt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation>„%1“ ist wieder auf dem Schreibtisch.</translation>
    </message>
    <message numerus="yes">
        <source>%n archived</source>
        <translation>
            <numerusform>%n archiviert</numerusform>
            <numerusform>%n archiviert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n verschoben</numerusform>
            <numerusform>%n verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n in den Papierkorb verschoben</numerusform>
            <numerusform>%n in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n gelöscht</numerusform>
            <numerusform>%n gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel tidied %1</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation>Moravel hat %1 aufgeräumt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Moravel tidied N items&quot;, %2 the list of what was done, as &quot;2 archived, 1 moved&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were left for you</source>
        <translation>
            <numerusform>%n Objekt wurde Ihnen überlassen</numerusform>
            <numerusform>%n Objekte wurden Ihnen überlassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel brought %1 back to the desktop</source>
        <translation>Moravel hat %1 zurück auf den Schreibtisch gebracht</translation>
    </message>
    <message>
        <source>To put it back: moravel-cli undo %1</source>
        <translation>Rückgängig machen mit: moravel-cli undo %1</translation>
    </message>
    <message>
        <source>There is a newer version of Moravel. Do you want to download it it?</source>
        <translation>Es gibt eine neuere Version von Moravel. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <source>This build of Moravel names no support site, so there is no feedback page to open.</source>
        <translation>Diese Ausgabe von Moravel nennt keine Support-Website, daher gibt es keine Seite für Rückmeldungen, die geöffnet werden könnte.</translation>
    </message>
    <message>
        <source>No web browser could open the page %1</source>
        <translation>Kein Webbrowser konnte die Seite %1 öffnen</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The archive folder cannot be the desktop or a folder inside it: each cleaning would archive the archive itself.</source>
        <translation>Der Archivordner darf weder der Schreibtisch noch ein Ordner darin sein: Jedes Aufräumen würde sonst das Archiv selbst archivieren.</translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; cannot be written: %2</source>
        <translation>In den Archivordner „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Items cannot be moved to the desktop itself: please choose another folder.</source>
        <translation>Objekte können nicht auf den Schreibtisch selbst verschoben werden: Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The buttons of the notification after an automatic cleaning.</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Another Moravel is running. Close it first, then try again.</source>
        <translation>Ein anderes Moravel läuft bereits. Schließen Sie es zuerst und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: %1 Nothing was changed.</source>
        <translation>Moravel kann nicht sicherstellen, dass es nur einmal läuft: %1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: the lock &quot;%1&quot; could not be made (%2). Nothing was changed.</source>
        <translation>Moravel kann nicht sicherstellen, dass es nur einmal läuft: Die Sperre „%1“ konnte nicht angelegt werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>its data folder could not be found.</source>
        <translation>Moravels Datenordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>in ihren Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The folder of the programs that start at login could not be found.</source>
        <translation>Der Ordner für Programme, die bei der Anmeldung starten, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be started at login: its path is not a full path or holds control characters.</source>
        <translation>Das Programm „%1“ kann nicht bei der Anmeldung gestartet werden: Sein Pfad ist kein vollständiger Pfad oder enthält Steuerzeichen.</translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be written: %2</source>
        <translation>Der Autostart-Eintrag „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be removed: %2</source>
        <translation>Der Autostart-Eintrag „%1“ konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht nach „%2“ kopiert werden: %3.</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved to &quot;%2&quot; as &quot;%3&quot;, but it could not be removed from its old place: %4.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 its name there, %4 the system&apos;s reason.</extracomment>
        <translation>„%1“ wurde als „%3“ nach „%2“ verschoben, konnte aber nicht von seinem alten Ort entfernt werden: %4.</translation>
    </message>
    <message>
        <source>the destination folder does not exist</source>
        <translation>der Zielordner existiert nicht</translation>
    </message>
    <message>
        <source>the destination is not a folder</source>
        <translation>das Ziel ist kein Ordner</translation>
    </message>
    <message>
        <source>the destination folder is inside the item</source>
        <translation>der Zielordner liegt innerhalb des Objekts</translation>
    </message>
    <message>
        <source>the item changed while it was being copied</source>
        <translation>das Objekt wurde während des Kopierens geändert</translation>
    </message>
    <message>
        <source>there is no trash on its file system, and none could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>auf seinem Dateisystem gibt es keinen Papierkorb, und es konnte keiner angelegt werden (%1)</translation>
    </message>
    <message>
        <source>no free name was found in the destination folder</source>
        <translation>im Zielordner wurde kein freier Name gefunden</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation>„%1“ muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation>„%1“ darf nicht negativ sein</translation>
    </message>
    <message>
        <source>%1 must be at most %2</source>
        <extracomment>%1 is the name of a field in the options, %2 the largest number it takes.</extracomment>
        <translation>„%1“ darf höchstens %2 sein</translation>
    </message>
    <message>
        <source>Keeps your desktop tidy</source>
        <translation>Hält Ihren Schreibtisch aufgeräumt</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation>Aufräumdatum</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>What the Size column shows for a folder.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes (units of 1024 bytes).</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (units of 1024 kilobytes).</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (units of 1024 megabytes).</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>No desktop folder was found (XDG_DESKTOP_DIR), so there is nothing to tidy.</source>
        <translation>Es wurde kein Schreibtisch-Ordner gefunden (XDG_DESKTOP_DIR), daher gibt es nichts aufzuräumen.</translation>
    </message>
    <message>
        <source>Your desktop is tidy: nothing is on it.</source>
        <translation>Ihr Schreibtisch ist aufgeräumt: Es liegt nichts darauf.</translation>
    </message>
    <message>
        <source>Nothing has been cleaned yet.</source>
        <translation>Es wurde noch nichts aufgeräumt.</translation>
    </message>
    <message>
        <source>No cleaned item matches the search.</source>
        <translation>Kein aufgeräumtes Objekt passt zur Suche.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Fallo creación directorio %1: %2</source>
        <extracomment>%1 is the system&apos;s error code, %2 the reason in words.</extracomment>
        <translation>Fehler %1 beim Erstellen des Ordners: %2</translation>
    </message>
    <message>
        <source> (folder &quot;%1&quot;)</source>
        <translation> (Ordner „%1“)</translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation>kein Ordner festgelegt</translation>
    </message>
    <message>
        <source>not a full path</source>
        <translation>kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>Error al abrir archivo XML</source>
        <translation>Fehler beim Öffnen der XML-Datei</translation>
    </message>
    <message>
        <source>Error while reading log. </source>
        <translation>Fehler beim Lesen des Protokolls. </translation>
    </message>
    <message>
        <source>Error while writing configuration file</source>
        <translation>Fehler beim Schreiben der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Error while writing log file</source>
        <translation>Fehler beim Schreiben der Protokolldatei</translation>
    </message>
    <message>
        <source>Error while creating the archive folder. </source>
        <translation>Fehler beim Erstellen des Archivordners. </translation>
    </message>
    <message>
        <source>Error while reading configuration file. </source>
        <translation>Fehler beim Lesen der Konfigurationsdatei. </translation>
    </message>
    <message>
        <source>Moravel found no folder for its configuration.</source>
        <translation>Moravel hat keinen Ordner für seine Konfiguration gefunden.</translation>
    </message>
    <message>
        <source>Moravel could not set up its configuration in %1.</source>
        <translation>Moravel konnte seine Konfiguration in %1 nicht einrichten.</translation>
    </message>
    <message>
        <source>No Documents Folder found.</source>
        <translation>Kein Dokumente-Ordner gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>ein Element mit mehr als %1 Attributen</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>a document type with declarations of its own</source>
        <translation>ein Dokumenttyp mit eigenen Deklarationen</translation>
    </message>
    <message>
        <source>: %1 (line %2, column %3)</source>
        <extracomment>Follows the name of the fault; %1 is the reason, %2 and %3 where in the file.</extracomment>
        <translation>: %1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source> in &quot;%1&quot;</source>
        <translation> in „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since Moravel read it and cannot be read now, so it was not replaced; mend or remove it, then try again. </source>
        <translation>„%1“ wurde seit dem Einlesen durch Moravel von einem anderen Programm geändert und kann jetzt nicht gelesen werden, deshalb wurde die Datei nicht ersetzt; reparieren oder entfernen Sie sie und versuchen Sie es dann erneut. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that the configuration file cannot store</source>
        <translation>„%1“ enthält ein Zeichen, das die Konfigurationsdatei nicht speichern kann</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every Monday</source>
        <translation>Jeden Montag</translation>
    </message>
    <message>
        <source>1st day of every month</source>
        <translation>Am 1. jedes Monats</translation>
    </message>
    <message>
        <source>Log file not found.</source>
        <translation>Protokolldatei nicht gefunden.</translation>
    </message>
    <message>
        <source>The log is not a file.</source>
        <translation>Das Protokoll ist keine Datei.</translation>
    </message>
    <message>
        <source>No Data Folder found.</source>
        <translation>Kein Datenordner gefunden.</translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; cannot be written: %2.</source>
        <translation>In das Aufräumprotokoll „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; could not be read: %2. Moravel cleans nothing until it can keep a record of every item.</source>
        <translation>Das Aufräumprotokoll „%1“ konnte nicht gelesen werden: %2. Moravel räumt nichts auf, solange es nicht jedes Objekt protokollieren kann.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2. Moravel touches no item until it can.</source>
        <translation>In das Journal „%1“ kann nicht geschrieben werden: %2. Moravel rührt kein Objekt an, solange das nicht möglich ist.</translation>
    </message>
    <message>
        <source>Your home folder is not set (HOME is empty). Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation>Ihr persönlicher Ordner ist nicht festgelegt (HOME ist leer). Moravel findet darüber Ihren Schreibtisch und speichert dort seine Daten, daher kann es nicht laufen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your home folder &quot;%1&quot; does not exist. Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation>Ihr persönlicher Ordner „%1“ existiert nicht. Moravel findet darüber Ihren Schreibtisch und speichert dort seine Daten, daher kann es nicht laufen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot; is not valid UTF-8. Moravel finds your desktop and keeps its data by the exact names of your folders, so it cannot run; nothing was changed.</source>
        <translation>Der Name des Ordners „%1“ ist kein gültiges UTF-8. Moravel findet Ihren Schreibtisch und speichert seine Daten über die genauen Namen Ihrer Ordner, daher kann es nicht laufen; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Usage: moravel [MIN]
Tidies your desktop folder by your rules; lives on in the tray.

  MIN        start in the tray (or minimised), as the start at login does
  --help     show this help and end
  --version  show the version and end

The command line program moravel-cli cleans and restores without a window.
</source>
        <extracomment>The output of &quot;moravel --help&quot;. The program&apos;s name, &quot;MIN&quot;, &quot;--help&quot;, &quot;--version&quot; and &quot;moravel-cli&quot; stay as they are; keep the explanations in one column.</extracomment>
        <translation>Aufruf: moravel [MIN]
Räumt Ihren Schreibtischordner nach Ihren Regeln auf; bleibt im Infobereich.

  MIN        im Infobereich (oder minimiert) starten, wie beim Autostart
  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden

Das Programm moravel-cli räumt auf der Befehlszeile auf und stellt wieder her.
</translation>
    </message>
    <message>
        <source>moravel: unknown argument &quot;%1&quot;</source>
        <extracomment>%1 is what was given on the command line.</extracomment>
        <translation>moravel: unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Operation in process</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>How far a run is: %1 items of %2 are done.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Confirm actions</source>
        <translation>Aktionen bestätigen</translation>
    </message>
    <message>
        <source>Press OK to perform the selected actions or CANCEL to abort</source>
        <translation>Klicken Sie auf „OK“, um die ausgewählten Aktionen auszuführen, oder auf „Abbrechen“, um abzubrechen</translation>
    </message>
    <message>
        <source>Moravel - Next reminder %1</source>
        <extracomment>The window&apos;s title; %1 is the date of the next reminder in the locale&apos;s short format.</extracomment>
        <translation>Moravel - Nächste Erinnerung am %1</translation>
    </message>
    <message>
        <source>&amp;Clean your desktop</source>
        <extracomment>A tab. The letter after &quot;&amp;&quot; is the access key (Alt+letter); the three tabs need different keys.</extracomment>
        <translation>Schreibtisch &amp;aufräumen</translation>
    </message>
    <message>
        <source>&amp;Browse cleaned files</source>
        <translation>Aufgeräumte Dateien &amp;durchsehen</translation>
    </message>
    <message>
        <source>O&amp;ptions and Help</source>
        <translation>&amp;Einstellungen und Hilfe</translation>
    </message>
    <message>
        <source>&amp;Start Cleaning</source>
        <translation>Aufräumen &amp;starten</translation>
    </message>
    <message>
        <source>Right click files to show option menu. Select which files and folders you want to leave on desktop and then press &quot;%1&quot;</source>
        <extracomment>%1 is the caption of the &quot;Start Cleaning&quot; button, without its access key.</extracomment>
        <translation>Klicken Sie mit der rechten Maustaste auf Dateien, um das Kontextmenü anzuzeigen. Wählen Sie aus, welche Dateien und Ordner auf dem Schreibtisch bleiben sollen, und klicken Sie dann auf „%1“</translation>
    </message>
    <message>
        <source>Desktop contents</source>
        <translation>Inhalt des Schreibtischs</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Manage &amp;Rules</source>
        <translation>&amp;Regeln verwalten</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Einstellungen &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Unterstützung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Feedback and support</source>
        <translation>Rückmeldung und &amp;Unterstützung</translation>
    </message>
    <message>
        <source>&amp;Show Moravel</source>
        <translation>Moravel &amp;anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Moravel</source>
        <translation>&amp;Moravel</translation>
    </message>
    <message>
        <source>Moravel Tray</source>
        <translation>Moravel im Infobereich</translation>
    </message>
    <message>
        <source>Moravel is now on the system tray. To bring it back, just click on the broom icon. To close it, right click on the broom icon and choose &apos;exit&apos;.</source>
        <translation>Moravel befindet sich jetzt im Infobereich. Um es zurückzuholen, klicken Sie einfach auf das Besensymbol. Zum Schließen klicken Sie mit der rechten Maustaste auf das Besensymbol und wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>It is time to clean your desktop.</source>
        <translation>Es ist Zeit, Ihren Schreibtisch aufzuräumen.</translation>
    </message>
    <message>
        <source>&amp;Leave on Desktop</source>
        <translation>Auf dem &amp;Schreibtisch lassen</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archivieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Recycle</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alle aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>&amp;Create rule for this file type</source>
        <translation>&amp;Regel für diesen Dateityp erstellen</translation>
    </message>
    <message>
        <source>&amp;Select destination folder</source>
        <translation>&amp;Zielordner auswählen</translation>
    </message>
    <message>
        <source>User &amp;Documents</source>
        <translation>Eigene &amp;Dokumente</translation>
    </message>
    <message>
        <source>Error while writing configuration file. </source>
        <extracomment>Followed at once by the reason; keep the space at the end.</extracomment>
        <translation>Fehler beim Schreiben der Konfigurationsdatei. </translation>
    </message>
    <message>
        <source>Rule Editor</source>
        <translation>Regeleditor</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Name like</source>
        <translation>Name wie</translation>
    </message>
    <message>
        <source>Help using file masks</source>
        <translation>Hilfe zu Dateimasken</translation>
    </message>
    <message>
        <source>Size bigger than</source>
        <translation>Größe über</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Modified more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation>Geändert vor mehr als </translation>
    </message>
    <message>
        <source>Accessed more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation>Letzter Zugriff vor mehr als </translation>
    </message>
    <message>
        <source>days ago</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <source>Is Folder</source>
        <translation>Ist Ordner</translation>
    </message>
    <message>
        <source>Action to take</source>
        <translation>Auszuführende Aktion</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Please select an action</source>
        <translation>Bitte wählen Sie eine Aktion aus</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The name of a field in &quot;Size must be an integer&quot;.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The name of a field in &quot;Days must be an integer&quot;.</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Selected folder does not exist</source>
        <translation>Der ausgewählte Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Learn to use masks</source>
        <translation>So verwenden Sie Masken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File masks let you  select files of certain types easily</source>
        <translation>Mit Dateimasken können Sie ganz einfach Dateien bestimmter Typen auswählen</translation>
    </message>
    <message>
        <source>Using * and text you can select any type of file, like this:</source>
        <translation>Mit * und Text können Sie jede Art von Datei auswählen, zum Beispiel so:</translation>
    </message>
    <message>
        <source>The mask &quot;*.doc&quot; selects all the files than end with the .DOC extension, for example: letter.doc, cv.doc, etc.</source>
        <translation>Die Maske „*.doc“ wählt alle Dateien aus, die auf die Endung .DOC enden, zum Beispiel: brief.doc, lebenslauf.doc usw.</translation>
    </message>
    <message>
        <source>The mask &quot;Budget*&quot; selects any file that starts with &quot;Budget&quot;, for example: &quot;Budget01.xls&quot;, &quot;Budget_2009.doc&quot;, etc.</source>
        <translation>Die Maske „Budget*“ wählt jede Datei aus, deren Name mit „Budget“ beginnt, zum Beispiel: „Budget01.xls“, „Budget_2009.doc“ usw.</translation>
    </message>
    <message>
        <source>The mask &quot;*mary*&quot; selects any file that has &quot;Mary&quot; in its name, for example:  &quot;Letter_Mary.doc&quot;, &quot;Expensesmary.xls&quot; etc.</source>
        <translation>Die Maske „*maria*“ wählt jede Datei aus, die „Maria“ im Namen enthält, zum Beispiel: „Brief_Maria.doc“, „Ausgabenmaria.xls“ usw.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search file</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>File mask</source>
        <translation>Dateimaske</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>Zielordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Opens destination folder in a new file manager window</source>
        <translation>Öffnet den Zielordner in einem neuen Fenster der Dateiverwaltung</translation>
    </message>
    <message>
        <source>&amp;Restore to Desktop</source>
        <translation>Auf dem Schreibtisch &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Move back to desktop</source>
        <translation>Zurück auf den Schreibtisch verschieben</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgeholt</translation>
    </message>
    <message>
        <source>&amp;Undo this cleaning</source>
        <translation>Diesen Aufräumvorgang rück&amp;gängig machen</translation>
    </message>
    <message>
        <source>Bring back every item of the selected item&apos;s cleaning</source>
        <translation>Alle Objekte des Aufräumvorgangs zurückholen, zu dem das ausgewählte Objekt gehört</translation>
    </message>
    <message>
        <source>Showing first 50 items, click here to show all</source>
        <translation>Die ersten 50 Objekte werden angezeigt; klicken Sie hier, um alle anzuzeigen</translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation>Aufräumdatum</translation>
    </message>
    <message>
        <source>Cleaned items</source>
        <translation>Aufgeräumte Objekte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; no longer exists.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Der Ordner „%1“ existiert nicht mehr.</translation>
    </message>
    <message>
        <source>No file manager could open the folder &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Keine Dateiverwaltung konnte den Ordner „%1“ öffnen.</translation>
    </message>
    <message>
        <source>No web browser or help viewer could open the help page &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a help page.</extracomment>
        <translation>Kein Webbrowser und kein Hilfeprogramm konnte die Hilfeseite „%1“ öffnen.</translation>
    </message>
    <message>
        <source>Rule List</source>
        <translation>Regelliste</translation>
    </message>
    <message>
        <source>High
Priority
Rules</source>
        <extracomment>Set on three short lines beside the top of the rule list.</extracomment>
        <translation>Regeln
hoher
Priorität</translation>
    </message>
    <message>
        <source>Low
Priority
Rules</source>
        <extracomment>Set on three short lines beside the bottom of the rule list.</extracomment>
        <translation>Regeln
niedriger
Priorität</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Do you want to delete this rule?</source>
        <translation>Möchten Sie diese Regel löschen?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archivordner</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Date folder format</source>
        <translation>Format der Datumsordner</translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <extracomment>The order of year, month and day in the names of date folders; the names themselves stay the same.</extracomment>
        <translation>JJ-MM-TT</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-TT-JJ</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Include folders in cleaning process</source>
        <translation>Ordner beim Aufräumen einbeziehen</translation>
    </message>
    <message>
        <source>Remind me to clean my desktop</source>
        <translation>An das Aufräumen des Schreibtischs erinnern</translation>
    </message>
    <message>
        <source>Start Moravel automatically</source>
        <translation>Moravel automatisch starten</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>Bei der Anmeldung &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Tidy automatically when a reminder is due</source>
        <translation>Bei fälliger Erinnerung automatisch auf&amp;räumen</translation>
    </message>
    <message>
        <source>Items planned Delete or Ask and items changed in the last 10 minutes stay on the desktop</source>
        <translation>Objekte, für die Löschen oder Nachfragen geplant ist, und in den letzten 10 Minuten geänderte Objekte bleiben auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Inform me when a new version is available</source>
        <translation>Benachrichtigen, wenn eine neue Version verfügbar ist</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Followed by a number box and &quot;months of log&quot;.</extracomment>
        <translation>Protokoll &amp;behalten für</translation>
    </message>
    <message>
        <source>months of log</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Keep months of log</source>
        <translation>Aufbewahrungsdauer des Protokolls in Monaten</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>log months</source>
        <extracomment>The name of a field in &quot;log months must be an integer&quot;.</extracomment>
        <translation>Aufbewahrungsdauer des Protokolls</translation>
    </message>
    <message>
        <source>Moravel: %1</source>
        <extracomment>Written to standard error; %1 is the message that could not be shown.</extracomment>
        <translation>Moravel: %1</translation>
    </message>
</context>
</TS>
