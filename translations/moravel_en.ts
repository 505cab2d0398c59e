<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Cli</name>
    <message>
        <source>Goes ahead without asking, and stops at once on Ctrl-C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidies as a timer or cron does: no question; items planned Delete or Ask and
items changed in the last 10 minutes stay on the desktop. While another
Moravel runs it does nothing and exits 0: the next due time tries again.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel keeps your desktop tidy: it plans an action for every item on your
desktop from your rules, cleans the desktop and logs every cleaned item.
moravel-cli works on the same configuration and log as the Moravel window.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure or refusal, 2 wrong usage.
With --json, standard output holds the JSON document alone; hints and errors go
to standard error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the records as one JSON array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only names that match MASK (&quot;*&quot;, &quot;?&quot;, &quot;[set]&quot;); a mask without &quot;*&quot;
finds every name that contains it. Default, and &quot;*.*&quot;: every name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only items cleaned on DATE, written in your short date format as the
Cleaning date column shows it. Default: every date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists every matching record, not only the newest 50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the items that cleaning runs took off the desktop: the newest 50 records
that match, in name order, with their action, cleaning date and destination.
With --json each record also carries its index in the log, and a name that is
not UTF-8 its exact bytes in hexadecimal, under itemNameBytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the plan as one JSON array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans your desktop and prints the plan: every item with its type, size, last
change, desktop, planned action and destination, then the number of items per
action. Nothing on disk is changed. In --json, a name that is not UTF-8 also
comes as its exact bytes in hexadecimal, under nameBytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the items of the given log records (the index that log --json shows)
back to your desktop; they also stay where they were cleaned to. An item whose
name is taken on the desktop comes back under a new name. A recycled item is
moved back out of the trash while the trash still holds it; deleted items have
nowhere to come back from and are passed over. Ctrl-C, SIGTERM and SIGHUP stop
it before the next item and say how far it got. Refused while another Moravel
runs. Exit status 0 only when every item came back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (--yes)</source>
        <extracomment>%1 is the letter for Yes; --yes is the option that answered the question.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a log record index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the index of at least one log record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no log record %1: the log is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no log record %1: the indexes go from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auto asks nothing already: give --auto or --yes, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give at most one run number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a run number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: moravel-cli %1</source>
        <extracomment>%1 is the command&apos;s synopsis, as &quot;clean [--yes | --auto]&quot;; it stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;moravel-cli --help&apos; for the commands and their options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The letter that answers Yes to a question in the terminal (German &quot;j&quot;); lower case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word that answers Yes to a question in the terminal (German &quot;ja&quot;); lower case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>The letter for No in a question in the terminal (German &quot;n&quot;); it is shown in upper case, as the answer given when the person just presses Enter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [%1/%2] </source>
        <extracomment>Follows a question in the terminal: %1 is the letter for Yes, %2 the one for No.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no terminal to ask)</source>
        <extracomment>%1 is the letter for No, in upper case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of an action, %2 the number of items planned for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in your short date format (for example %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Showing first %n items, run again with --all to show all</source>
        <translation>
            <numerusform>Showing first %n item, run again with --all to show all</numerusform>
            <numerusform>Showing first %n items, run again with --all to show all</numerusform>
        </translation>
    </message>
    <message>
        <source>Goes ahead without asking.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Leave on Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? Ask what to do</source>
        <extracomment>The action of an item or a rule whose action the person chooses at each cleaning.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid mask at (%2)</source>
        <extracomment>%1 is the mask as the user typed it, %2 the position of the fault in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a mask may hold at most %1 stars</source>
        <extracomment>Follows &quot;&apos;%1&apos; is an invalid mask at (%2)&quot; directly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the conditions of one rule, as in &quot;name like *.txt and is folder&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name like %1</source>
        <extracomment>A rule&apos;s condition; %1 is a file name mask such as &quot;*.txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size&gt;%1 MB</source>
        <extracomment>A rule&apos;s condition; %1 is a number of megabytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last change before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last access before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not a whole number from 0 to %1: holds for no item)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is folder</source>
        <extracomment>A rule&apos;s condition: the item is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>There is nothing to clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose what to do with the file: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the cleaning process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned, %2 left on the desktop as planned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;; %2 a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items had changed since the plan was made and were left on the desktop.</source>
        <translation>
            <numerusform>%n item had changed since the plan was made and was left on the desktop.</numerusform>
            <numerusform>%n items had changed since the plan was made and were left on the desktop.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be cleaned.</source>
        <translation>
            <numerusform>%n item could not be cleaned.</numerusform>
            <numerusform>%n items could not be cleaned.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run stopped part-way: %n items are still on the desktop.</source>
        <translation>
            <numerusform>The run stopped part-way: %n item is still on the desktop.</numerusform>
            <numerusform>The run stopped part-way: %n items are still on the desktop.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving log. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> when saving settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cleaning or a restore is under way. Please wait until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; is not a full path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archive folder is set. Choose one in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: no folder is set for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: it holds the archive folder or Moravel&apos;s own data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed since the plan was made, so it was left on the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop folder &quot;%1&quot; is no longer the folder the plan was made for. Nothing was touched; look at the new plan and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: %2 The run stopped there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel was stopped while it was changing your files. What it had begun is now finished or cleared away:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is recorded in the log: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a half-made copy was removed from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still on the desktop; part of it may be gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Moravel was doing when it was stopped could not be finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cleaned, but its record could not be written to the log. %2 The run stopped there; nothing else was touched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These items were cleaned but have no record in the log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moved to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: the folder &quot;%2&quot; is not a full path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop folder could not be found. Nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: its name does not name one item of the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log does not give a plain file name for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items are back on the desktop:</source>
        <translation>
            <numerusform>%n item is back on the desktop:</numerusform>
            <numerusform>%n items are back on the desktop:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; → &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… and %n more.</numerusform>
            <numerusform>… and %n more.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be restored.</source>
        <translation>
            <numerusform>%n item could not be restored.</numerusform>
            <numerusform>%n items could not be restored.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped part-way: %1 back on the desktop, %2 not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash, so it cannot be put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop, but its entry &quot;%2&quot; could not be removed from the trash: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log gives &quot;%2&quot;, which is not a full path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted</source>
        <translation>
            <numerusform>%n item will be deleted</numerusform>
            <numerusform>%n items will be deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the recycle bin</source>
        <translation>
            <numerusform>%n item will be moved to the recycle bin</numerusform>
            <numerusform>%n items will be moved to the recycle bin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be archived</source>
        <translation>
            <numerusform>%n item will be archived</numerusform>
            <numerusform>%n items will be archived</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the folders defined in rules</source>
        <translation>
            <numerusform>%n item will be moved to the folders defined in rules</numerusform>
            <numerusform>%n items will be moved to the folders defined in rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be left on desktop</source>
        <translation>
            <numerusform>%n item will be left on desktop</numerusform>
            <numerusform>%n items will be left on desktop</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop.</source>
        <translation>
            <numerusform>%n item will come back to the desktop.</numerusform>
            <numerusform>%n items will come back to the desktop.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n were deleted and cannot.</source>
        <extracomment>%1 is &quot;N items will come back to the desktop&quot;; %n counts the deleted items.</extracomment>
        <translation>
            <numerusform>%1, %n was deleted and cannot.</numerusform>
            <numerusform>%1, %n were deleted and cannot.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop</source>
        <translation>
            <numerusform>%n item will come back to the desktop</numerusform>
            <numerusform>%n items will come back to the desktop</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no cleaning with anything left to bring back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning %1 has nothing left to bring back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the undo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2 and cannot come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo finished: %1 back on the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 were deleted or are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The undo stopped part-way: %1 not brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n archived</source>
        <translation>
            <numerusform>%n archived</numerusform>
            <numerusform>%n archived</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n moved</numerusform>
            <numerusform>%n moved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n moved to the trash</numerusform>
            <numerusform>%n moved to the trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n deleted</numerusform>
            <numerusform>%n deleted</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel tidied %1</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Moravel tidied N items&quot;, %2 the list of what was done, as &quot;2 archived, 1 moved&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items were left for you</source>
        <translation>
            <numerusform>%n item was left for you</numerusform>
            <numerusform>%n items were left for you</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel brought %1 back to the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To put it back: moravel-cli undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a newer version of Moravel. Do you want to download it it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build of Moravel names no support site, so there is no feedback page to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could open the page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The archive folder cannot be the desktop or a folder inside it: each cleaning would archive the archive itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items cannot be moved to the desktop itself: please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The buttons of the notification after an automatic cleaning.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Moravel is running. Close it first, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: %1 Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: the lock &quot;%1&quot; could not be made (%2). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its data folder could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the programs that start at login could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be started at login: its path is not a full path or holds control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved to &quot;%2&quot; as &quot;%3&quot;, but it could not be removed from its old place: %4.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 its name there, %4 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination folder is inside the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the item changed while it was being copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no trash on its file system, and none could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name was found in the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be at most %2</source>
        <extracomment>%1 is the name of a field in the options, %2 the largest number it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps your desktop tidy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>What the Size column shows for a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes (units of 1024 bytes).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (units of 1024 kilobytes).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (units of 1024 megabytes).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No desktop folder was found (XDG_DESKTOP_DIR), so there is nothing to tidy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop is tidy: nothing is on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been cleaned yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cleaned item matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Fallo creación directorio %1: %2</source>
        <extracomment>%1 is the system&apos;s error code, %2 the reason in words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (folder &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al abrir archivo XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading log. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while writing configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while writing log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while creating the archive folder. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading configuration file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel found no folder for its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel could not set up its configuration in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Documents Folder found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a document type with declarations of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1 (line %2, column %3)</source>
        <extracomment>Follows the name of the fault; %1 is the reason, %2 and %3 where in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since Moravel read it and cannot be read now, so it was not replaced; mend or remove it, then try again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that the configuration file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st day of every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data Folder found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; could not be read: %2. Moravel cleans nothing until it can keep a record of every item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2. Moravel touches no item until it can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your home folder is not set (HOME is empty). Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your home folder &quot;%1&quot; does not exist. Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot; is not valid UTF-8. Moravel finds your desktop and keeps its data by the exact names of your folders, so it cannot run; nothing was changed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moravel: unknown argument &quot;%1&quot;</source>
        <extracomment>%1 is what was given on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation in process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>How far a run is: %1 items of %2 are done.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to perform the selected actions or CANCEL to abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel - Next reminder %1</source>
        <extracomment>The window&apos;s title; %1 is the date of the next reminder in the locale&apos;s short format.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clean your desktop</source>
        <extracomment>A tab. The letter after &quot;&amp;&quot; is the access key (Alt+letter); the three tabs need different keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse cleaned files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ptions and Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click files to show option menu. Select which files and folders you want to leave on desktop and then press &quot;%1&quot;</source>
        <extracomment>%1 is the caption of the &quot;Start Cleaning&quot; button, without its access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage &amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feedback and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Moravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel is now on the system tray. To bring it back, just click on the broom icon. To close it, right click on the broom icon and choose &apos;exit&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is time to clean your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave on Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create rule for this file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while writing configuration file. </source>
        <extracomment>Followed at once by the reason; keep the space at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help using file masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size bigger than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessed more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action to take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The name of a field in &quot;Size must be an integer&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The name of a field in &quot;Days must be an integer&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn to use masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File masks let you  select files of certain types easily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using * and text you can select any type of file, like this:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask &quot;*.doc&quot; selects all the files than end with the .DOC extension, for example: letter.doc, cv.doc, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask &quot;Budget*&quot; selects any file that starts with &quot;Budget&quot;, for example: &quot;Budget01.xls&quot;, &quot;Budget_2009.doc&quot;, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask &quot;*mary*&quot; selects any file that has &quot;Mary&quot; in its name, for example:  &quot;Letter_Mary.doc&quot;, &quot;Expensesmary.xls&quot; etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens destination folder in a new file manager window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore to Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back to desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo this cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back every item of the selected item&apos;s cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing first 50 items, click here to show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaned items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; no longer exists.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could open the folder &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser or help viewer could open the help page &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a help page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High
Priority
Rules</source>
        <extracomment>Set on three short lines beside the top of the rule list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low
Priority
Rules</source>
        <extracomment>Set on three short lines beside the bottom of the rule list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete this rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date folder format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <extracomment>The order of year, month and day in the names of date folders; the names themselves stay the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include folders in cleaning process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me to clean my desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Moravel automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tidy automatically when a reminder is due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items planned Delete or Ask and items changed in the last 10 minutes stay on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inform me when a new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Followed by a number box and &quot;months of log&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months of log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep months of log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log months</source>
        <extracomment>The name of a field in &quot;log months must be an integer&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moravel: %1</source>
        <extracomment>Written to standard error; %1 is the message that could not be shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
