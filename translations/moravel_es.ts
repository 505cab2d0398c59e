<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cli</name>
    <message>
        <source>Goes ahead without asking, and stops at once on Ctrl-C.</source>
        <translation>Continúa sin preguntar y se detiene en el acto con Ctrl-C.</translation>
    </message>
    <message>
        <source>Tidies as a timer or cron does: no question; items planned Delete or Ask and
items changed in the last 10 minutes stay on the desktop. While another
Moravel runs it does nothing and exits 0: the next due time tries again.</source>
        <translation>Ordena como lo haría un temporizador o cron: sin preguntas; los elementos
previstos como Eliminar o Preguntar y los modificados en los últimos
10 minutos se quedan en el escritorio. Mientras se ejecuta otro Moravel no
hace nada y sale con 0: se vuelve a intentar en la próxima hora prevista.</translation>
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
        <translation>Limpia el escritorio según lo previsto (véase plan): muestra cuántos elementos
se eliminarán, se moverán a la papelera, se archivarán, se moverán a otra
carpeta y se dejarán, pregunta &quot;¿Continuar? [s/N]&quot; y después lleva a cabo el
plan con una barra de progreso y registra cada elemento limpiado. Ctrl-C
detiene la limpieza entre dos elementos, tras preguntar; SIGTERM y SIGHUP la
detienen ahí sin preguntar. Al final indica cuántos elementos se limpiaron, se
dejaron según lo previsto, cambiaron desde el plan, fallaron o no se
alcanzaron. Se rechaza si el escritorio está vacío o si algún elemento sigue
previsto como &quot;? Preguntar qué hacer&quot;, y mientras se ejecuta otro Moravel.
Tras la limpieza, una compilación con servidor de actualizaciones le pregunta
por una versión más reciente; --yes no responde a su pregunta de descarga.
Estado de salida 0 solo si la limpieza siguió adelante y limpió o dejó cada
elemento según lo previsto.
Con --auto (para cron o para el temporizador de usuario de systemd
moravel-clean.timer, que se activa con
`systemctl --user enable --now moravel-clean.timer`) no pregunta nada, deja en
el escritorio los elementos previstos como Eliminar o &quot;? Preguntar qué hacer&quot; y
los modificados en los últimos 10 minutos, muestra un resumen y no busca
actualizaciones; estado de salida 0 si la limpieza siguió adelante (o no tenía
nada que llevarse) y trató cada elemento al que llegó. Mientras se ejecuta otro
Moravel sale con 0 sin decir nada y espera a la próxima hora prevista. Tras una
limpieza, una notificación del escritorio indica lo que se hizo si hay un bus
de sesión.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Moravel keeps your desktop tidy: it plans an action for every item on your
desktop from your rules, cleans the desktop and logs every cleaned item.
moravel-cli works on the same configuration and log as the Moravel window.

Commands:
</source>
        <translation>Moravel mantiene ordenado el escritorio: planifica una acción para cada
elemento del escritorio según sus reglas, limpia el escritorio y registra cada
elemento limpiado. moravel-cli trabaja con la misma configuración y el mismo
registro que la ventana de Moravel.

Comandos:
</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure or refusal, 2 wrong usage.
With --json, standard output holds the JSON document alone; hints and errors go
to standard error.
</source>
        <translation>Estado de salida: 0 éxito, 1 fallo o rechazo, 2 uso incorrecto.
Con --json, la salida estándar contiene solo el documento JSON; las
indicaciones y los errores van a la salida de error estándar.
</translation>
    </message>
    <message>
        <source>Prints the records as one JSON array.</source>
        <translation>Muestra las entradas como una única matriz JSON.</translation>
    </message>
    <message>
        <source>Only names that match MASK (&quot;*&quot;, &quot;?&quot;, &quot;[set]&quot;); a mask without &quot;*&quot;
finds every name that contains it. Default, and &quot;*.*&quot;: every name.</source>
        <translation>Solo los nombres que coinciden con MASK (&quot;*&quot;, &quot;?&quot;, &quot;[conjunto]&quot;); una
máscara sin &quot;*&quot; encuentra todos los nombres que la contienen. De forma
predeterminada, y con &quot;*.*&quot;: todos los nombres.</translation>
    </message>
    <message>
        <source>Only items cleaned on DATE, written in your short date format as the
Cleaning date column shows it. Default: every date.</source>
        <translation>Solo los elementos limpiados en la fecha DATE, escrita en su formato de fecha
corta tal como la muestra la columna Fecha de limpieza. De forma
predeterminada: todas las fechas.</translation>
    </message>
    <message>
        <source>Lists every matching record, not only the newest 50.</source>
        <translation>Lista todas las entradas que coinciden, no solo las 50 más recientes.</translation>
    </message>
    <message>
        <source>Lists the items that cleaning runs took off the desktop: the newest 50 records
that match, in name order, with their action, cleaning date and destination.
With --json each record also carries its index in the log, and a name that is
not UTF-8 its exact bytes in hexadecimal, under itemNameBytes.</source>
        <translation>Lista los elementos que las limpiezas quitaron del escritorio: las 50 entradas
más recientes que coinciden, por orden de nombre, con su acción, su fecha de
limpieza y su destino. Con --json cada entrada lleva además su índice en el
registro y, si su nombre no es UTF-8, sus bytes exactos en hexadecimal, en
itemNameBytes.</translation>
    </message>
    <message>
        <source>Prints the plan as one JSON array.</source>
        <translation>Muestra el plan como una única matriz JSON.</translation>
    </message>
    <message>
        <source>Scans your desktop and prints the plan: every item with its type, size, last
change, desktop, planned action and destination, then the number of items per
action. Nothing on disk is changed. In --json, a name that is not UTF-8 also
comes as its exact bytes in hexadecimal, under nameBytes.</source>
        <translation>Examina el escritorio y muestra el plan: cada elemento con su tipo, tamaño,
última modificación, escritorio, acción prevista y destino, y después el
número de elementos por acción. No se cambia nada en el disco. Con --json, un
nombre que no es UTF-8 se da también con sus bytes exactos en hexadecimal, en
nameBytes.</translation>
    </message>
    <message>
        <source>Copies the items of the given log records (the index that log --json shows)
back to your desktop; they also stay where they were cleaned to. An item whose
name is taken on the desktop comes back under a new name. A recycled item is
moved back out of the trash while the trash still holds it; deleted items have
nowhere to come back from and are passed over. Ctrl-C, SIGTERM and SIGHUP stop
it before the next item and say how far it got. Refused while another Moravel
runs. Exit status 0 only when every item came back.</source>
        <translation>Copia de vuelta al escritorio los elementos de las entradas del registro
indicadas (el índice que muestra log --json); también se quedan donde se
limpiaron. Un elemento cuyo nombre ya está ocupado en el escritorio vuelve con
un nombre nuevo. Un elemento enviado a la papelera se saca de ella mientras la
papelera aún lo contenga; los elementos eliminados no tienen de dónde volver y
se omiten. Ctrl-C, SIGTERM y SIGHUP detienen la restauración antes del
siguiente elemento e indican hasta dónde llegó. Se rechaza mientras se ejecuta
otro Moravel. Estado de salida 0 solo si volvieron todos los elementos.</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>%1 (--yes)</source>
        <extracomment>%1 is the letter for Yes; --yes is the option that answered the question.</extracomment>
        <translation>%1 (--yes)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a log record index.</source>
        <translation>&apos;%1&apos; no es un índice de entrada del registro.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop.</source>
        <translation>Se restauró &quot;%1&quot; en el escritorio.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; to the desktop as &quot;%2&quot;.</source>
        <translation>Se restauró &quot;%1&quot; en el escritorio como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Give the index of at least one log record.</source>
        <translation>Indique el índice de al menos una entrada del registro.</translation>
    </message>
    <message>
        <source>There is no log record %1: the log is empty.</source>
        <translation>No existe la entrada del registro %1: el registro está vacío.</translation>
    </message>
    <message>
        <source>There is no log record %1: the indexes go from 0 to %2.</source>
        <translation>No existe la entrada del registro %1: los índices van de 0 a %2.</translation>
    </message>
    <message>
        <source>--auto asks nothing already: give --auto or --yes, not both.</source>
        <translation>--auto ya no pregunta nada: indique --auto o --yes, no ambos.</translation>
    </message>
    <message>
        <source>Give at most one run number.</source>
        <translation>Indique como máximo un número de limpieza.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a run number.</source>
        <translation>&apos;%1&apos; no es un número de limpieza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation>&quot;%1&quot; está de vuelta en el escritorio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; está de vuelta en el escritorio como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Usage: moravel-cli %1</source>
        <extracomment>%1 is the command&apos;s synopsis, as &quot;clean [--yes | --auto]&quot;; it stays as it is.</extracomment>
        <translation>Uso: moravel-cli %1</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Comando desconocido &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>No se indicó ningún comando.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Run &apos;moravel-cli --help&apos; for the commands and their options.</source>
        <translation>Ejecute &apos;moravel-cli --help&apos; para ver los comandos y sus opciones.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Advertencia: </translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The letter that answers Yes to a question in the terminal (German &quot;j&quot;); lower case.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word that answers Yes to a question in the terminal (German &quot;ja&quot;); lower case.</extracomment>
        <translation>sí</translation>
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
        <translation>%1 (no hay terminal para preguntar)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of an action, %2 the number of items planned for it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in your short date format (for example %2).</source>
        <translation>&apos;%1&apos; no es una fecha en su formato de fecha corta (por ejemplo, %2).</translation>
    </message>
    <message numerus="yes">
        <source>Showing first %n items, run again with --all to show all</source>
        <translation>
            <numerusform>Se muestra %n elemento, ejecute de nuevo con --all para mostrar todos</numerusform>
            <numerusform>Se muestran los primeros %n elementos, ejecute de nuevo con --all para mostrarlos todos</numerusform>
        </translation>
    </message>
    <message>
        <source>Goes ahead without asking.</source>
        <translation>Continúa sin preguntar.</translation>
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
        <translation>Deshace una limpieza entera (RUN es el operationNumber que muestra log --json;
sin él, la limpieza más reciente que aún tenga algo que devolver): indica
cuántos elementos volverán y cuántos se eliminaron y no pueden volver,
pregunta y después devuelve al escritorio cada elemento archivado o movido,
con el nombre que tenía allí, y saca de la papelera cada elemento enviado a
ella. Un elemento cuyo nombre ya está ocupado en el escritorio vuelve como
&quot;nombre (2).ext&quot;. El registro conserva sus entradas y anota cada elemento que
volvió, que a partir de entonces ya no se ofrece para restaurar. Ctrl-C detiene
la operación entre dos elementos, tras preguntar; SIGTERM y SIGHUP la detienen
ahí sin preguntar. Se rechaza mientras se ejecuta otro Moravel. Estado de
salida 0 solo si volvió cada elemento que podía volver.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Leave on Desktop</source>
        <translation>Dejar en el escritorio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Move to Folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>? Ask what to do</source>
        <extracomment>The action of an item or a rule whose action the person chooses at each cleaning.</extracomment>
        <translation>? Preguntar qué hacer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid mask at (%2)</source>
        <extracomment>%1 is the mask as the user typed it, %2 the position of the fault in it.</extracomment>
        <translation>&apos;%1&apos; es una máscara no válida en (%2)</translation>
    </message>
    <message>
        <source>: a mask may hold at most %1 stars</source>
        <extracomment>Follows &quot;&apos;%1&apos; is an invalid mask at (%2)&quot; directly.</extracomment>
        <translation>: una máscara puede contener como máximo %1 asteriscos</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the conditions of one rule, as in &quot;name like *.txt and is folder&quot;.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>name like %1</source>
        <extracomment>A rule&apos;s condition; %1 is a file name mask such as &quot;*.txt&quot;.</extracomment>
        <translation>nombre como %1</translation>
    </message>
    <message>
        <source>size&gt;%1 MB</source>
        <extracomment>A rule&apos;s condition; %1 is a number of megabytes.</extracomment>
        <translation>tamaño&gt;%1 MB</translation>
    </message>
    <message>
        <source>last change before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation>última modificación hace más de %1 días</translation>
    </message>
    <message>
        <source>last access before %1 days ago</source>
        <extracomment>A rule&apos;s condition; %1 is a number of days.</extracomment>
        <translation>último acceso hace más de %1 días</translation>
    </message>
    <message>
        <source> (not a whole number from 0 to %1: holds for no item)</source>
        <translation> (no es un número entero de 0 a %1: no se cumple para ningún elemento)</translation>
    </message>
    <message>
        <source>is folder</source>
        <extracomment>A rule&apos;s condition: the item is a folder.</extracomment>
        <translation>es carpeta</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>There is nothing to clean.</source>
        <translation>No hay nada que limpiar.</translation>
    </message>
    <message>
        <source>Please choose what to do with the file: &quot;%1&quot;</source>
        <translation>Elija qué hacer con el archivo: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Do you want to stop the cleaning process?</source>
        <translation>¿Quiere detener el proceso de limpieza?</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Limpieza terminada</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation>Limpieza terminada: se limpió un total de %1.</translation>
    </message>
    <message>
        <source>Cleaning finished: %1 cleaned, %2 left on the desktop as planned.</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;; %2 a number.</extracomment>
        <translation>Limpieza terminada: se limpió un total de %1; dejados en el escritorio según lo previsto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n items had changed since the plan was made and were left on the desktop.</source>
        <translation>
            <numerusform>%n elemento había cambiado desde que se hizo el plan y se dejó en el escritorio.</numerusform>
            <numerusform>%n elementos habían cambiado desde que se hizo el plan y se dejaron en el escritorio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be cleaned.</source>
        <translation>
            <numerusform>No se pudo limpiar %n elemento.</numerusform>
            <numerusform>No se pudieron limpiar %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run stopped part-way: %n items are still on the desktop.</source>
        <translation>
            <numerusform>La limpieza se detuvo a medias: %n elemento sigue en el escritorio.</numerusform>
            <numerusform>La limpieza se detuvo a medias: %n elementos siguen en el escritorio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Error while saving log. </source>
        <translation>Error al guardar el registro. </translation>
    </message>
    <message>
        <source> when saving settings</source>
        <translation> al guardar la configuración</translation>
    </message>
    <message>
        <source>A cleaning or a restore is under way. Please wait until it has finished.</source>
        <translation>Hay una limpieza o una restauración en curso. Espere a que termine.</translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; is not a full path.</source>
        <translation>La carpeta de archivo &quot;%1&quot; no es una ruta completa.</translation>
    </message>
    <message>
        <source>No archive folder is set. Choose one in the settings.</source>
        <translation>No se ha establecido ninguna carpeta de archivo. Elija una en las opciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: no folder is set for it.</source>
        <translation>&quot;%1&quot; no se movió: no tiene ninguna carpeta asignada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: it holds the archive folder or Moravel&apos;s own data.</source>
        <translation>&quot;%1&quot; se dejó donde está: contiene la carpeta de archivo o los datos propios de Moravel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed since the plan was made, so it was left on the desktop.</source>
        <translation>&quot;%1&quot; cambió desde que se hizo el plan, así que se dejó en el escritorio.</translation>
    </message>
    <message>
        <source>The desktop folder &quot;%1&quot; is no longer the folder the plan was made for. Nothing was touched; look at the new plan and start again.</source>
        <translation>La carpeta del escritorio &quot;%1&quot; ya no es la carpeta para la que se hizo el plan. No se tocó nada; revise el nuevo plan y empiece de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: %2 The run stopped there.</source>
        <translation>&quot;%1&quot; se dejó donde está: %2 La limpieza se detuvo ahí.</translation>
    </message>
    <message>
        <source>Moravel was stopped while it was changing your files. What it had begun is now finished or cleared away:</source>
        <translation>Moravel se detuvo mientras cambiaba sus archivos. Lo que había empezado ya se ha completado o se ha descartado:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is recorded in the log: %2</source>
        <translation>&quot;%1&quot; consta en el registro: %2</translation>
    </message>
    <message>
        <source>a half-made copy was removed from &quot;%1&quot;</source>
        <translation>se eliminó de &quot;%1&quot; una copia a medio hacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still on the desktop; part of it may be gone.</source>
        <translation>&quot;%1&quot; sigue en el escritorio; puede que falte parte de su contenido.</translation>
    </message>
    <message>
        <source>What Moravel was doing when it was stopped could not be finished: %1</source>
        <translation>No se pudo terminar lo que Moravel estaba haciendo cuando se detuvo: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cleaned, but its record could not be written to the log. %2 The run stopped there; nothing else was touched.</source>
        <translation>&quot;%1&quot; se limpió, pero su entrada no se pudo escribir en el registro. %2 La limpieza se detuvo ahí; no se tocó nada más.</translation>
    </message>
    <message>
        <source>These items were cleaned but have no record in the log:</source>
        <translation>Estos elementos se limpiaron, pero no tienen entrada en el registro:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>now in &quot;%1&quot;</source>
        <translation>ahora en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>moved to the trash</source>
        <translation>movido a la papelera</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: the folder &quot;%2&quot; is not a full path.</source>
        <translation>&quot;%1&quot; no se movió: la carpeta &quot;%2&quot; no es una ruta completa.</translation>
    </message>
    <message>
        <source>Your desktop folder could not be found. Nothing was restored.</source>
        <translation>No se encontró la carpeta del escritorio. No se restauró nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left where it is: its name does not name one item of the desktop.</source>
        <translation>&quot;%1&quot; se dejó donde está: su nombre no corresponde a un único elemento del escritorio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log does not give a plain file name for it.</source>
        <translation>&quot;%1&quot; no se restauró: el registro no indica un nombre de archivo simple para él.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are back on the desktop:</source>
        <translation>
            <numerusform>%n elemento está de vuelta en el escritorio:</numerusform>
            <numerusform>%n elementos están de vuelta en el escritorio:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; → &quot;%2&quot;</source>
        <translation>&quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be restored.</source>
        <translation>
            <numerusform>No se pudo restaurar %n elemento.</numerusform>
            <numerusform>No se pudieron restaurar %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped part-way: %1 back on the desktop, %2 not restored.</source>
        <translation>La restauración se detuvo a medias: %1 de vuelta en el escritorio, %2 sin restaurar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the trash, so it cannot be put back.</source>
        <translation>&quot;%1&quot; ya no está en la papelera, así que no se puede recuperar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop, but its entry &quot;%2&quot; could not be removed from the trash: %3.</source>
        <translation>&quot;%1&quot; está de vuelta en el escritorio, pero su entrada &quot;%2&quot; no se pudo quitar de la papelera: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not restored: the log gives &quot;%2&quot;, which is not a full path.</source>
        <translation>&quot;%1&quot; no se restauró: el registro indica &quot;%2&quot;, que no es una ruta completa.</translation>
    </message>
    <message numerus="yes">
        <source>%n items will be deleted</source>
        <translation>
            <numerusform>Se eliminará %n elemento</numerusform>
            <numerusform>Se eliminarán %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the recycle bin</source>
        <translation>
            <numerusform>Se moverá %n elemento a la papelera</numerusform>
            <numerusform>Se moverán %n elementos a la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be archived</source>
        <translation>
            <numerusform>Se archivará %n elemento</numerusform>
            <numerusform>Se archivarán %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be moved to the folders defined in rules</source>
        <translation>
            <numerusform>Se moverá %n elemento a la carpeta definida en las reglas</numerusform>
            <numerusform>Se moverán %n elementos a las carpetas definidas en las reglas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will be left on desktop</source>
        <translation>
            <numerusform>Se dejará %n elemento en el escritorio</numerusform>
            <numerusform>Se dejarán %n elementos en el escritorio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop.</source>
        <translation>
            <numerusform>%n elemento volverá al escritorio.</numerusform>
            <numerusform>%n elementos volverán al escritorio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n were deleted and cannot.</source>
        <extracomment>%1 is &quot;N items will come back to the desktop&quot;; %n counts the deleted items.</extracomment>
        <translation>
            <numerusform>%1, pero %n se eliminó y no puede volver.</numerusform>
            <numerusform>%1, pero %n se eliminaron y no pueden volver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items will come back to the desktop</source>
        <translation>
            <numerusform>%n elemento volverá al escritorio</numerusform>
            <numerusform>%n elementos volverán al escritorio</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no cleaning with anything left to bring back.</source>
        <translation>No hay ninguna limpieza a la que le quede algo por devolver.</translation>
    </message>
    <message>
        <source>Cleaning %1 has nothing left to bring back.</source>
        <translation>A la limpieza %1 no le queda nada por devolver.</translation>
    </message>
    <message>
        <source>Do you want to stop the undo?</source>
        <translation>¿Quiere detener la operación de deshacer?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2 and cannot come back.</source>
        <translation>&quot;%1&quot; ya no está en %2 y no puede volver.</translation>
    </message>
    <message>
        <source>Undo finished: %1 back on the desktop.</source>
        <translation>Se ha deshecho la limpieza: %1 de vuelta en el escritorio.</translation>
    </message>
    <message>
        <source>%1 could not come back.</source>
        <translation>Fallos al devolver: %1.</translation>
    </message>
    <message>
        <source>%1 were deleted or are gone.</source>
        <translation>Eliminados o desaparecidos: %1.</translation>
    </message>
    <message>
        <source>The undo stopped part-way: %1 not brought back.</source>
        <translation>La operación de deshacer se detuvo a medias: %1 sin devolver.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back on the desktop.</source>
        <translation>&quot;%1&quot; está de vuelta en el escritorio.</translation>
    </message>
    <message numerus="yes">
        <source>%n archived</source>
        <translation>
            <numerusform>%n archivado</numerusform>
            <numerusform>%n archivados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n movido</numerusform>
            <numerusform>%n movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n movido a la papelera</numerusform>
            <numerusform>%n movidos a la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel tidied %1</source>
        <extracomment>%1 is a number of items, as &quot;3 items&quot;.</extracomment>
        <translation>Moravel ordenó %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Moravel tidied N items&quot;, %2 the list of what was done, as &quot;2 archived, 1 moved&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were left for you</source>
        <translation>
            <numerusform>Queda %n elemento por revisar</numerusform>
            <numerusform>Quedan %n elementos por revisar</numerusform>
        </translation>
    </message>
    <message>
        <source>Moravel brought %1 back to the desktop</source>
        <translation>Moravel devolvió %1 al escritorio</translation>
    </message>
    <message>
        <source>To put it back: moravel-cli undo %1</source>
        <translation>Para deshacerlo: moravel-cli undo %1</translation>
    </message>
    <message>
        <source>There is a newer version of Moravel. Do you want to download it it?</source>
        <translation>Hay una versión más reciente de Moravel. ¿Quiere descargarla?</translation>
    </message>
    <message>
        <source>This build of Moravel names no support site, so there is no feedback page to open.</source>
        <translation>Esta compilación de Moravel no indica ningún sitio de asistencia, así que no hay ninguna página de comentarios que abrir.</translation>
    </message>
    <message>
        <source>No web browser could open the page %1</source>
        <translation>Ningún navegador web pudo abrir la página %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The archive folder cannot be the desktop or a folder inside it: each cleaning would archive the archive itself.</source>
        <translation>La carpeta de archivo no puede ser el escritorio ni una carpeta dentro de él: cada limpieza archivaría la propia carpeta de archivo.</translation>
    </message>
    <message>
        <source>The archive folder &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir en la carpeta de archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Items cannot be moved to the desktop itself: please choose another folder.</source>
        <translation>No se pueden mover elementos al propio escritorio: elija otra carpeta.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The buttons of the notification after an automatic cleaning.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Another Moravel is running. Close it first, then try again.</source>
        <translation>Ya se está ejecutando otro Moravel. Ciérrelo primero y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: %1 Nothing was changed.</source>
        <translation>Moravel no puede asegurarse de ejecutarse una sola vez: %1 No se cambió nada.</translation>
    </message>
    <message>
        <source>Moravel cannot make sure that it runs only once: the lock &quot;%1&quot; could not be made (%2). Nothing was changed.</source>
        <translation>Moravel no puede asegurarse de ejecutarse una sola vez: no se pudo crear el bloqueo &quot;%1&quot; (%2). No se cambió nada.</translation>
    </message>
    <message>
        <source>its data folder could not be found.</source>
        <translation>no se encontró su carpeta de datos.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>The folder of the programs that start at login could not be found.</source>
        <translation>No se encontró la carpeta de los programas que arrancan al iniciar la sesión.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be started at login: its path is not a full path or holds control characters.</source>
        <translation>El programa &quot;%1&quot; no puede arrancar al iniciar la sesión: su ruta no es una ruta completa o contiene caracteres de control.</translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir la entrada de inicio automático &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The start-at-login entry &quot;%1&quot; could not be removed: %2</source>
        <translation>No se pudo quitar la entrada de inicio automático &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede mover &quot;%1&quot; a &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede copiar &quot;%1&quot; en &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede eliminar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2.</source>
        <extracomment>%1 is the item, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede mover &quot;%1&quot; a la papelera: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved to &quot;%2&quot; as &quot;%3&quot;, but it could not be removed from its old place: %4.</source>
        <extracomment>%1 is the item, %2 the destination folder, %3 its name there, %4 the system&apos;s reason.</extracomment>
        <translation>&quot;%1&quot; se movió a &quot;%2&quot; como &quot;%3&quot;, pero no se pudo quitar de su ubicación anterior: %4.</translation>
    </message>
    <message>
        <source>the destination folder does not exist</source>
        <translation>la carpeta de destino no existe</translation>
    </message>
    <message>
        <source>the destination is not a folder</source>
        <translation>el destino no es una carpeta</translation>
    </message>
    <message>
        <source>the destination folder is inside the item</source>
        <translation>la carpeta de destino está dentro del elemento</translation>
    </message>
    <message>
        <source>the item changed while it was being copied</source>
        <translation>el elemento cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>there is no trash on its file system, and none could be made (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no hay papelera en su sistema de archivos y no se pudo crear ninguna (%1)</translation>
    </message>
    <message>
        <source>no free name was found in the destination folder</source>
        <translation>no se encontró ningún nombre libre en la carpeta de destino</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation>El campo &quot;%1&quot; debe ser un número entero</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <extracomment>%1 is the name of a field in the options.</extracomment>
        <translation>El campo &quot;%1&quot; no debe ser negativo</translation>
    </message>
    <message>
        <source>%1 must be at most %2</source>
        <extracomment>%1 is the name of a field in the options, %2 the largest number it takes.</extracomment>
        <translation>El campo &quot;%1&quot; no debe ser mayor que %2</translation>
    </message>
    <message>
        <source>Keeps your desktop tidy</source>
        <translation>Mantiene ordenado el escritorio</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation>Fecha de limpieza</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>No desktop folder was found (XDG_DESKTOP_DIR), so there is nothing to tidy.</source>
        <translation>No se encontró la carpeta del escritorio (XDG_DESKTOP_DIR), así que no hay nada que limpiar.</translation>
    </message>
    <message>
        <source>Your desktop is tidy: nothing is on it.</source>
        <translation>Su escritorio está ordenado: no hay nada en él.</translation>
    </message>
    <message>
        <source>Nothing has been cleaned yet.</source>
        <translation>Todavía no se ha limpiado nada.</translation>
    </message>
    <message>
        <source>No cleaned item matches the search.</source>
        <translation>Ningún elemento limpiado coincide con la búsqueda.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Fallo creación directorio %1: %2</source>
        <extracomment>%1 is the system&apos;s error code, %2 the reason in words.</extracomment>
        <translation>Error %1 al crear la carpeta: %2</translation>
    </message>
    <message>
        <source> (folder &quot;%1&quot;)</source>
        <translation> (carpeta &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation>no se ha establecido ninguna carpeta</translation>
    </message>
    <message>
        <source>not a full path</source>
        <translation>no es una ruta completa</translation>
    </message>
    <message>
        <source>Error al abrir archivo XML</source>
        <translation>Error al abrir el archivo XML</translation>
    </message>
    <message>
        <source>Error while reading log. </source>
        <translation>Error al leer el registro. </translation>
    </message>
    <message>
        <source>Error while writing configuration file</source>
        <translation>Error al escribir el archivo de configuración</translation>
    </message>
    <message>
        <source>Error while writing log file</source>
        <translation>Error al escribir el archivo de registro</translation>
    </message>
    <message>
        <source>Error while creating the archive folder. </source>
        <translation>Error al crear la carpeta de archivo. </translation>
    </message>
    <message>
        <source>Error while reading configuration file. </source>
        <translation>Error al leer el archivo de configuración. </translation>
    </message>
    <message>
        <source>Moravel found no folder for its configuration.</source>
        <translation>Moravel no encontró ninguna carpeta para su configuración.</translation>
    </message>
    <message>
        <source>Moravel could not set up its configuration in %1.</source>
        <translation>Moravel no pudo preparar su configuración en %1.</translation>
    </message>
    <message>
        <source>No Documents Folder found.</source>
        <translation>No se encontró la carpeta Documentos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementos anidados a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un elemento con más de %1 atributos</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>más de %1 elementos</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a document type with declarations of its own</source>
        <translation>un tipo de documento con declaraciones propias</translation>
    </message>
    <message>
        <source>: %1 (line %2, column %3)</source>
        <extracomment>Follows the name of the fault; %1 is the reason, %2 and %3 where in the file.</extracomment>
        <translation>: %1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source> in &quot;%1&quot;</source>
        <translation> en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since Moravel read it and cannot be read now, so it was not replaced; mend or remove it, then try again. </source>
        <translation>Otro programa cambió &quot;%1&quot; después de que Moravel lo leyera y ahora no se puede leer, así que no se reemplazó; repárelo o elimínelo y vuelva a intentarlo. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that the configuration file cannot store</source>
        <translation>&quot;%1&quot; contiene un carácter que el archivo de configuración no puede guardar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Every Monday</source>
        <translation>Todos los lunes</translation>
    </message>
    <message>
        <source>1st day of every month</source>
        <translation>El día 1 de cada mes</translation>
    </message>
    <message>
        <source>Log file not found.</source>
        <translation>No se encontró el archivo de registro.</translation>
    </message>
    <message>
        <source>The log is not a file.</source>
        <translation>El registro no es un archivo.</translation>
    </message>
    <message>
        <source>No Data Folder found.</source>
        <translation>No se encontró la carpeta de datos.</translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir en el registro de limpieza &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The cleaning log &quot;%1&quot; could not be read: %2. Moravel cleans nothing until it can keep a record of every item.</source>
        <translation>No se pudo leer el registro de limpieza &quot;%1&quot;: %2. Moravel no limpia nada hasta que pueda dejar constancia de cada elemento.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2. Moravel touches no item until it can.</source>
        <translation>No se puede escribir en el diario &quot;%1&quot;: %2. Moravel no toca ningún elemento hasta que pueda hacerlo.</translation>
    </message>
    <message>
        <source>Your home folder is not set (HOME is empty). Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation>Su carpeta personal no está establecida (la variable HOME está vacía). Moravel busca allí el escritorio y guarda allí sus datos, así que no puede ejecutarse; no se cambió nada.</translation>
    </message>
    <message>
        <source>Your home folder &quot;%1&quot; does not exist. Moravel finds your desktop and keeps its data there, so it cannot run; nothing was changed.</source>
        <translation>Su carpeta personal &quot;%1&quot; no existe. Moravel busca allí el escritorio y guarda allí sus datos, así que no puede ejecutarse; no se cambió nada.</translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot; is not valid UTF-8. Moravel finds your desktop and keeps its data by the exact names of your folders, so it cannot run; nothing was changed.</source>
        <translation>El nombre de la carpeta &quot;%1&quot; no es UTF-8 válido. Moravel busca el escritorio y guarda sus datos por los nombres exactos de sus carpetas, así que no puede ejecutarse; no se cambió nada.</translation>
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
        <translation>Uso: moravel [MIN]
Ordena la carpeta del escritorio según sus reglas; sigue activo en la bandeja.

  MIN        iniciar en la bandeja (o minimizado), como al iniciar la sesión
  --help     mostrar esta ayuda y terminar
  --version  mostrar la versión y terminar

El programa de línea de comandos moravel-cli limpia y restaura sin ventana.
</translation>
    </message>
    <message>
        <source>moravel: unknown argument &quot;%1&quot;</source>
        <extracomment>%1 is what was given on the command line.</extracomment>
        <translation>moravel: argumento desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Operation in process</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>How far a run is: %1 items of %2 are done.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Confirm actions</source>
        <translation>Confirmar acciones</translation>
    </message>
    <message>
        <source>Press OK to perform the selected actions or CANCEL to abort</source>
        <translation>Pulse Aceptar para realizar las acciones seleccionadas o Cancelar para interrumpir</translation>
    </message>
    <message>
        <source>Moravel - Next reminder %1</source>
        <extracomment>The window&apos;s title; %1 is the date of the next reminder in the locale&apos;s short format.</extracomment>
        <translation>Moravel - Próximo recordatorio %1</translation>
    </message>
    <message>
        <source>&amp;Clean your desktop</source>
        <extracomment>A tab. The letter after &quot;&amp;&quot; is the access key (Alt+letter); the three tabs need different keys.</extracomment>
        <translation>&amp;Limpiar el escritorio</translation>
    </message>
    <message>
        <source>&amp;Browse cleaned files</source>
        <translation>&amp;Examinar archivos limpiados</translation>
    </message>
    <message>
        <source>O&amp;ptions and Help</source>
        <translation>O&amp;pciones y ayuda</translation>
    </message>
    <message>
        <source>&amp;Start Cleaning</source>
        <translation>&amp;Iniciar limpieza</translation>
    </message>
    <message>
        <source>Right click files to show option menu. Select which files and folders you want to leave on desktop and then press &quot;%1&quot;</source>
        <extracomment>%1 is the caption of the &quot;Start Cleaning&quot; button, without its access key.</extracomment>
        <translation>Pulse con el botón derecho sobre los archivos para ver el menú de opciones. Seleccione qué archivos y carpetas quiere dejar en el escritorio y después pulse &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Desktop contents</source>
        <translation>Contenido del escritorio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Manage &amp;Rules</source>
        <translation>&amp;Gestionar reglas</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ayuda y asistencia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Feedback and support</source>
        <translation>&amp;Comentarios y asistencia</translation>
    </message>
    <message>
        <source>&amp;Show Moravel</source>
        <translation>&amp;Mostrar Moravel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Moravel</source>
        <translation>&amp;Moravel</translation>
    </message>
    <message>
        <source>Moravel Tray</source>
        <translation>Moravel en la bandeja</translation>
    </message>
    <message>
        <source>Moravel is now on the system tray. To bring it back, just click on the broom icon. To close it, right click on the broom icon and choose &apos;exit&apos;.</source>
        <translation>Moravel está ahora en la bandeja del sistema. Para recuperarlo, basta con pulsar en el icono de la escoba. Para cerrarlo, pulse con el botón derecho en el icono de la escoba y elija &apos;Salir&apos;.</translation>
    </message>
    <message>
        <source>It is time to clean your desktop.</source>
        <translation>Es hora de limpiar el escritorio.</translation>
    </message>
    <message>
        <source>&amp;Leave on Desktop</source>
        <translation>&amp;Dejar en el escritorio</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archivar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Recycle</source>
        <translation>Mover a la &amp;papelera</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Mover a</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>Dese&amp;leccionar todo</translation>
    </message>
    <message>
        <source>&amp;Create rule for this file type</source>
        <translation>&amp;Crear regla para este tipo de archivo</translation>
    </message>
    <message>
        <source>&amp;Select destination folder</source>
        <translation>&amp;Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>User &amp;Documents</source>
        <translation>&amp;Documentos del usuario</translation>
    </message>
    <message>
        <source>Error while writing configuration file. </source>
        <extracomment>Followed at once by the reason; keep the space at the end.</extracomment>
        <translation>Error al escribir el archivo de configuración. </translation>
    </message>
    <message>
        <source>Rule Editor</source>
        <translation>Editor de reglas</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Name like</source>
        <translation>Nombre como</translation>
    </message>
    <message>
        <source>Help using file masks</source>
        <translation>Ayuda sobre las máscaras de archivo</translation>
    </message>
    <message>
        <source>Size bigger than</source>
        <translation>Tamaño mayor que</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Modified more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation>Última modificación hace más de </translation>
    </message>
    <message>
        <source>Accessed more than </source>
        <extracomment>Followed by a number box and &quot;days ago&quot;.</extracomment>
        <translation>Último acceso hace más de </translation>
    </message>
    <message>
        <source>days ago</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Is Folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Action to take</source>
        <translation>Acción que realizar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please select an action</source>
        <translation>Seleccione una acción</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The name of a field in &quot;Size must be an integer&quot;.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The name of a field in &quot;Days must be an integer&quot;.</extracomment>
        <translation>Días</translation>
    </message>
    <message>
        <source>Selected folder does not exist</source>
        <translation>La carpeta seleccionada no existe</translation>
    </message>
    <message>
        <source>Learn to use masks</source>
        <translation>Aprender a usar las máscaras</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File masks let you  select files of certain types easily</source>
        <translation>Las máscaras de archivo permiten seleccionar fácilmente archivos de ciertos tipos</translation>
    </message>
    <message>
        <source>Using * and text you can select any type of file, like this:</source>
        <translation>Con * y un texto se puede seleccionar cualquier tipo de archivo, así:</translation>
    </message>
    <message>
        <source>The mask &quot;*.doc&quot; selects all the files than end with the .DOC extension, for example: letter.doc, cv.doc, etc.</source>
        <translation>La máscara &quot;*.doc&quot; selecciona todos los archivos que terminan con la extensión .DOC, por ejemplo: carta.doc, cv.doc, etc.</translation>
    </message>
    <message>
        <source>The mask &quot;Budget*&quot; selects any file that starts with &quot;Budget&quot;, for example: &quot;Budget01.xls&quot;, &quot;Budget_2009.doc&quot;, etc.</source>
        <translation>La máscara &quot;Presupuesto*&quot; selecciona cualquier archivo cuyo nombre empieza por &quot;Presupuesto&quot;, por ejemplo: &quot;Presupuesto01.xls&quot;, &quot;Presupuesto_2009.doc&quot;, etc.</translation>
    </message>
    <message>
        <source>The mask &quot;*mary*&quot; selects any file that has &quot;Mary&quot; in its name, for example:  &quot;Letter_Mary.doc&quot;, &quot;Expensesmary.xls&quot; etc.</source>
        <translation>La máscara &quot;*marta*&quot; selecciona cualquier archivo que tenga &quot;Marta&quot; en su nombre, por ejemplo: &quot;Carta_Marta.doc&quot;, &quot;Gastosmarta.xls&quot;, etc.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>File mask</source>
        <translation>Máscara de archivo</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>&amp;Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Opens destination folder in a new file manager window</source>
        <translation>Abre la carpeta de destino en una ventana nueva del gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Restore to Desktop</source>
        <translation>&amp;Restaurar en el escritorio</translation>
    </message>
    <message>
        <source>Move back to desktop</source>
        <translation>Devolver al escritorio</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>&amp;Undo this cleaning</source>
        <translation>&amp;Deshacer esta limpieza</translation>
    </message>
    <message>
        <source>Bring back every item of the selected item&apos;s cleaning</source>
        <translation>Devolver todos los elementos de la limpieza del elemento seleccionado</translation>
    </message>
    <message>
        <source>Showing first 50 items, click here to show all</source>
        <translation>Se muestran los primeros 50 elementos, pulse aquí para mostrarlos todos</translation>
    </message>
    <message>
        <source>Cleaning date</source>
        <translation>Fecha de limpieza</translation>
    </message>
    <message>
        <source>Cleaned items</source>
        <translation>Elementos limpiados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; no longer exists.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>La carpeta &quot;%1&quot; ya no existe.</translation>
    </message>
    <message>
        <source>No file manager could open the folder &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Ningún gestor de archivos pudo abrir la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No web browser or help viewer could open the help page &quot;%1&quot;.</source>
        <extracomment>%1 is the path of a help page.</extracomment>
        <translation>Ningún navegador web ni visor de ayuda pudo abrir la página de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Rule List</source>
        <translation>Lista de reglas</translation>
    </message>
    <message>
        <source>High
Priority
Rules</source>
        <extracomment>Set on three short lines beside the top of the rule list.</extracomment>
        <translation>Reglas
de alta
prioridad</translation>
    </message>
    <message>
        <source>Low
Priority
Rules</source>
        <extracomment>Set on three short lines beside the bottom of the rule list.</extracomment>
        <translation>Reglas
de baja
prioridad</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Do you want to delete this rule?</source>
        <translation>¿Quiere eliminar esta regla?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Carpeta de archivo</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Date folder format</source>
        <translation>Formato de las carpetas de fecha</translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <extracomment>The order of year, month and day in the names of date folders; the names themselves stay the same.</extracomment>
        <translation>AA-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-DD-AA</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Include folders in cleaning process</source>
        <translation>Incluir las carpetas en la limpieza</translation>
    </message>
    <message>
        <source>Remind me to clean my desktop</source>
        <translation>Recordarme que limpie el escritorio</translation>
    </message>
    <message>
        <source>Start Moravel automatically</source>
        <translation>Iniciar Moravel automáticamente</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Ejecutar al iniciar la sesión</translation>
    </message>
    <message>
        <source>&amp;Tidy automatically when a reminder is due</source>
        <translation>&amp;Ordenar automáticamente cuando toque un recordatorio</translation>
    </message>
    <message>
        <source>Items planned Delete or Ask and items changed in the last 10 minutes stay on the desktop</source>
        <translation>Los elementos previstos como Eliminar o Preguntar y los modificados en los últimos 10 minutos se quedan en el escritorio</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Inform me when a new version is available</source>
        <translation>Avisarme cuando haya una versión nueva</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <extracomment>Followed by a number box and &quot;months of log&quot;.</extracomment>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>months of log</source>
        <translation>meses de registro</translation>
    </message>
    <message>
        <source>Keep months of log</source>
        <translation>Conservar meses de registro</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>log months</source>
        <extracomment>The name of a field in &quot;log months must be an integer&quot;.</extracomment>
        <translation>Meses de registro</translation>
    </message>
    <message>
        <source>Moravel: %1</source>
        <extracomment>Written to standard error; %1 is the message that could not be shown.</extracomment>
        <translation>Moravel: %1</translation>
    </message>
</context>
</TS>
