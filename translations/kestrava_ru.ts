<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Core</name>
    <message>
        <source>The journal folder chosen for this computer cannot be read from &quot;%1&quot;: %2 Remove that file to use the program folder&apos;s journal.</source>
        <translation>Папку журнала, выбранную на этом компьютере, нельзя прочитать из «%1»: %2 Удалите этот файл, чтобы использовать журнал папки программы.</translation>
    </message>
    <message>
        <source>Cannot save the journal folder: &quot;%1&quot; is a folder.</source>
        <translation>Нельзя сохранить папку журнала: «%1» — это папка.</translation>
    </message>
    <message>
        <source>Cannot save the journal folder: %1.</source>
        <translation>Нельзя сохранить папку журнала: %1.</translation>
    </message>
    <message>
        <source>A journal folder whose name holds a line break cannot be used: rename it.</source>
        <translation>Папку журнала, в имени которой есть перевод строки, использовать нельзя: переименуйте её.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;.</source>
        <translation>Нельзя создать папку «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>The program&apos;s files could not be put into its folder &quot;%1&quot;. %2</source>
        <translation>Файлы программы не удалось поместить в её папку «%1». %2</translation>
    </message>
    <message>
        <source>The list of the program&apos;s files &quot;%1&quot; is damaged at line %2. Install the program again.</source>
        <translation>Список файлов программы «%1» повреждён в строке %2. Установите программу заново.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;. %2.</source>
        <translation>Нельзя создать папку «%1». %2.</translation>
    </message>
    <message>
        <source>The program&apos;s file &quot;%1&quot; is not the one it was installed with. Install the program again.</source>
        <translation>Файл программы «%1» не тот, с которым она была установлена. Установите программу заново.</translation>
    </message>
    <message>
        <source>Cannot read the archive &quot;%1&quot;. %2</source>
        <translation>Нельзя прочитать архив «%1». %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is refused: its entry &quot;%2&quot; %3</source>
        <translation>Архив «%1» отклонён: его запись «%2» %3</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is encrypted. Kestrava does not read encrypted archives: unpack it with the tool that made it, or use a backup without a password.</source>
        <translation>Архив «%1» зашифрован. Kestrava не читает зашифрованные архивы: распакуйте его программой, которая его создала, или возьмите копию без пароля.</translation>
    </message>
    <message>
        <source>Cannot write the archive. %1.</source>
        <translation>Нельзя записать архив. %1.</translation>
    </message>
    <message>
        <source>Cannot back up into %1: it is a folder. Name a file for the backup.</source>
        <translation>Нельзя сохранить копию в %1: это папка. Укажите файл для копии.</translation>
    </message>
    <message>
        <source>Cannot back up into %1: it is a device, a FIFO or a socket, not a file. A backup goes only to a new file or replaces a file. Nothing was written.</source>
        <translation>Нельзя сохранить копию в %1: это устройство, FIFO или сокет, а не файл. Копия пишется только в новый файл или заменяет файл. Ничего не записано.</translation>
    </message>
    <message>
        <source>Cannot back up into %1: it is a symbolic link to nothing. Nothing was written.</source>
        <translation>Нельзя сохранить копию в %1: это символическая ссылка в никуда. Ничего не записано.</translation>
    </message>
    <message>
        <source>Cannot back up into %1: it lies inside the journal&apos;s folder &quot;%2&quot;, where a backup would replace or sit among the files it backs up. Choose a file outside the program&apos;s folders, for example in &quot;backups&quot;. Nothing was written.</source>
        <translation>Нельзя сохранить копию в %1: это место внутри папки журнала «%2», где копия заменила бы копируемые файлы или легла бы среди них. Выберите файл вне папок программы, например в «backups». Ничего не записано.</translation>
    </message>
    <message>
        <source>It does not hold every file.</source>
        <translation>В ней есть не все файлы.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; did not verify when it was read back, so it was not saved. %2</source>
        <translation>Копия «%1» не прошла проверку при обратном чтении и поэтому не сохранена. %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; holds no manifest.</source>
        <translation>В архиве «%1» нет описи.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Ничего не записано.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; holds no manifest of a Kestrava backup, so it can only add what is missing. Nothing was written.</source>
        <translation>В архиве «%1» нет описи копии Kestrava, поэтому из него можно только добавить недостающее. Ничего не записано.</translation>
    </message>
    <message>
        <source>The archive changed since it was read.</source>
        <translation>Архив изменился после того, как был прочитан.</translation>
    </message>
    <message>
        <source>The restore stopped at &quot;%1&quot;. %2 Nothing was written.</source>
        <translation>Восстановление остановилось на «%1». %2 Ничего не записано.</translation>
    </message>
    <message>
        <source>The restore stopped at &quot;%1&quot;. %2 Every file written before it is restored; the others are as they were. %3</source>
        <translation>Восстановление остановилось на «%1». %2 Все файлы, записанные до него, восстановлены; остальные остались как были. %3</translation>
    </message>
    <message>
        <source>The restore was cancelled after %1. Every file is whole: as it was, or as in the backup.</source>
        <translation>Восстановление отменено после записи (%1). Все файлы целы: такие, как были, или такие, как в копии.</translation>
    </message>
    <message>
        <source>%1

%2 restored.</source>
        <translation>%1

Восстановлено: %2.</translation>
    </message>
    <message>
        <source>%1 added, %2 replaced, %3 restored beside, %4 kept as they are.</source>
        <translation>Добавлено: %1, заменено: %2, восстановлено рядом: %3, оставлено как есть: %4.</translation>
    </message>
    <message>
        <source>The files as they were: &quot;%1&quot;.</source>
        <translation>Файлы в прежнем виде: «%1».</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Добавлен: %1</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Заменён: %1</translation>
    </message>
    <message>
        <source>Restored beside: %1</source>
        <translation>Восстановлен рядом: %1</translation>
    </message>
    <message>
        <source>Kept as it is (differs from the backup): %1</source>
        <translation>Оставлен как есть (отличается от копии): %1</translation>
    </message>
    <message>
        <source>There is no restore to undo: the record of the last restore (&quot;%1&quot;) is missing or unreadable.</source>
        <translation>Нечего отменять: запись о последнем восстановлении («%1») отсутствует или не читается.</translation>
    </message>
    <message>
        <source>The restore cannot be undone. %1</source>
        <translation>Восстановление нельзя отменить. %1</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2.</source>
        <translation>Нельзя удалить «%1». %2.</translation>
    </message>
    <message>
        <source>%1

The last restore is undone: %2 it added removed, %3 it replaced as before.</source>
        <translation>%1

Последнее восстановление отменено. Удалено добавленных им: %2; возвращено заменённых им: %3.</translation>
    </message>
    <message>
        <source>Changed since the restore, so left as they are:</source>
        <translation>Изменены после восстановления и потому оставлены как есть:</translation>
    </message>
    <message>
        <source>Please, Select another Tarot Deck for this spread. Because There&apos;re only 22 cards in the Deck You selected, but the Spread requires more cards.</source>
        <translation>Выберите для этого расклада другую колоду Таро: в выбранной колоде только 22 карты, а раскладу нужно больше.</translation>
    </message>
    <message>
        <source>Please add a deck to the cards folder.</source>
        <translation>Добавьте колоду в папку карт.</translation>
    </message>
    <message>
        <source>The spread has no place for card %1.</source>
        <translation>В раскладе нет места для карты %1.</translation>
    </message>
    <message>
        <source>There is no card %1 in the reading.</source>
        <translation>В раскладе нет карты %1.</translation>
    </message>
    <message>
        <source>There is no orientation of card %1 in the reading.</source>
        <translation>В раскладе нет положения карты %1.</translation>
    </message>
    <message>
        <source>The number of blank cards, %1, is too large: at most %2 blank cards can be added.</source>
        <translation>Число пустых карт, %1, слишком велико: можно добавить не больше %2.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3.</source>
        <translation>Нельзя переименовать %1 в %2: %3.</translation>
    </message>
    <message>
        <source>%1 is not a conflict copy of a reading.</source>
        <translation>%1 — не конфликтная копия расклада.</translation>
    </message>
    <message>
        <source>There is no conflict copy %1 in %2.</source>
        <translation>В %2 нет конфликтной копии %1.</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has a negative number of cards.</source>
        <translation>У расклада «%1» отрицательное число карт.</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 cards but places only %3.</source>
        <translation>В раскладе «%1» карт: %2, а мест только %3.</translation>
    </message>
    <message>
        <source>Position %1 has no place in this reading.</source>
        <translation>Для позиции %1 нет места в этом раскладе.</translation>
    </message>
    <message>
        <source>There is no card %1.</source>
        <translation>Карты %1 нет.</translation>
    </message>
    <message>
        <source>Position %1 is not part of this reading.</source>
        <translation>Позиции %1 нет в этом раскладе.</translation>
    </message>
    <message>
        <source>Please set card %1 before saving.</source>
        <translation>Перед сохранением задайте карту %1.</translation>
    </message>
    <message>
        <source>The file %1 has changed since it was opened.
Overwrite it with this reading?</source>
        <translation>Файл %1 изменился с тех пор, как был открыт.
Записать поверх него этот расклад?</translation>
    </message>
    <message>
        <source>Please choose a card first.</source>
        <translation>Сначала выберите карту.</translation>
    </message>
    <message>
        <source>SRML File (.srml) (*.srml)</source>
        <translation>Файл SRML (.srml) (*.srml)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 is not a reading the program can open: %2</source>
        <translation>%1 — не расклад, который программа может открыть: %2</translation>
    </message>
    <message>
        <source>The saved reading %1 cannot be read. %2</source>
        <translation>Сохранённый расклад %1 нельзя прочитать. %2</translation>
    </message>
    <message>
        <source>A reading needs a name to be saved under.</source>
        <translation>Чтобы сохранить расклад, дайте ему имя.</translation>
    </message>
    <message>
        <source>The name of a saved reading cannot hold &quot;/&quot;.</source>
        <translation>В имени сохранённого расклада не может быть «/».</translation>
    </message>
    <message>
        <source>Cannot create the folder %1. %2.</source>
        <translation>Нельзя создать папку %1. %2.</translation>
    </message>
    <message>
        <source>Cannot remove the saved reading %1: %2</source>
        <translation>Нельзя удалить сохранённый расклад %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n saved readings could not be removed:</source>
        <translation>
            <numerusform>%n сохранённый расклад не удалось удалить:</numerusform>
            <numerusform>%n сохранённых расклада не удалось удалить:</numerusform>
            <numerusform>%n сохранённых раскладов не удалось удалить:</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
    <message>
        <source>Success!              </source>
        <translation>Готово!              </translation>
    </message>
    <message>
        <source>Spread with same name already exists in DataBase.
Overwrite existing spread with new one?</source>
        <translation>Расклад с таким именем уже есть в базе данных.
Заменить его новым?</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the file is empty.</source>
        <translation>Нельзя прочитать картинку %1: файл пуст.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2.</source>
        <translation>Картинка %1 повреждена: %2.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Нельзя прочитать картинку %1: %2</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2 x %3 pixels, more than %4.</source>
        <translation>Картинка %1 слишком велика: %2 × %3 точек, больше чем %4.</translation>
    </message>
    <message>
        <source>Cannot open the picture %1.</source>
        <translation>Нельзя открыть картинку %1.</translation>
    </message>
    <message>
        <source>Cannot encode a picture of %1 x %2 pixels from %3 bytes.</source>
        <translation>Нельзя закодировать картинку %1 × %2 точек из %3 байт.</translation>
    </message>
    <message>
        <source>Cannot encode the picture: %1</source>
        <translation>Нельзя закодировать картинку: %1</translation>
    </message>
    <message>
        <source>A picture without pixels cannot be scaled.</source>
        <translation>Картинку без точек нельзя масштабировать.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» — не целое число.</translation>
    </message>
    <message>
        <source>There is no home folder to keep the program folder in: set KESTRAVA_HOME to the folder the program should use.</source>
        <translation>Нет домашней папки для папки программы: укажите в KESTRAVA_HOME папку, которую программе использовать.</translation>
    </message>
    <message>
        <source>The description source &quot;%1&quot; has no [NAME] section.</source>
        <translation>В источнике значений «%1» нет раздела [NAME].</translation>
    </message>
    <message>
        <source>The %1 of position %2 of the reading, &apos;%3&apos;, is not a valid integer value.</source>
        <translation>Координата «%1» позиции %2 расклада, «%3», — не целое число.</translation>
    </message>
    <message>
        <source>The %1 of position %2 of the reading, %3, lies far outside the layout.</source>
        <translation>Координата «%1» позиции %2 расклада, %3, лежит далеко за пределами раскладки.</translation>
    </message>
    <message>
        <source>The reading has %1 cards, but its %2 section has only %3 lines.</source>
        <translation>В раскладе карт: %1, а в его разделе %2 строк только %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a card identifier (0 to 78).</source>
        <translation>«%1» — не номер карты (от 0 до 78).</translation>
    </message>
    <message>
        <source>The card of position %1 of the reading, &apos;%2&apos;, is not a card identifier (0 to 78).</source>
        <translation>Карта позиции %1 расклада, «%2», — не номер карты (от 0 до 78).</translation>
    </message>
    <message>
        <source>The orientation of position %1 of the reading, &apos;%2&apos;, is not &quot;normal&quot;, &quot;reversed&quot; or &quot;blank&quot;.</source>
        <translation>Положение карты позиции %1 расклада, «%2», — не &quot;normal&quot;, &quot;reversed&quot; и не &quot;blank&quot;.</translation>
    </message>
    <message>
        <source>The reading has %1 cards: a reading needs at least one card.</source>
        <translation>В раскладе карт: %1, а нужна хотя бы одна.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>A card is a number from 1 to 78, not &quot;%1&quot;.</source>
        <translation>Карта — это число от 1 до 78, а не «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder of pictures.</source>
        <translation>«%1» — не папка с картинками.</translation>
    </message>
    <message>
        <source>Please, give the deck a name.</source>
        <translation>Дайте колоде имя.</translation>
    </message>
    <message>
        <source>A deck name cannot start with a dot.</source>
        <translation>Имя колоды не может начинаться с точки.</translation>
    </message>
    <message>
        <source>A deck name cannot hold %1: the deck&apos;s folder and the paths of its pictures in the pages are made from its name.</source>
        <translation>В имени колоды не может быть %1: из имени делаются папка колоды и пути к её картинкам на страницах.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the cards folder is the program&apos;s own file: %2. Please, give the deck another name.</source>
        <translation>«%1» в папке карт — собственный файл программы: %2. Дайте колоде другое имя.</translation>
    </message>
    <message>
        <source>There is already a deck &quot;%1&quot;. Replace it with the imported pictures?</source>
        <translation>Колода «%1» уже есть. Заменить её импортированными картинками?</translation>
    </message>
    <message>
        <source>The pictures do not make a deck of 22 or 78 cards.</source>
        <translation>Из картинок не получается колода из 22 или 78 карт.</translation>
    </message>
    <message>
        <source>There is already &quot;%1&quot; in the cards folder, and it is not a deck: it is kept, so please, give the deck another name.</source>
        <translation>В папке карт уже есть «%1», и это не колода: она остаётся, поэтому дайте колоде другое имя.</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; could not be made: %2.</source>
        <translation>Колоду «%1» не удалось создать: %2.</translation>
    </message>
    <message>
        <source>The card title list has no title for card %1.</source>
        <translation>В списке названий карт нет названия для карты %1.</translation>
    </message>
    <message>
        <source>Save the changes to this card&apos;s descriptions?</source>
        <translation>Сохранить изменения значений этой карты?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The spread file &quot;%1&quot; cannot be deleted.</source>
        <translation>Файл расклада «%1» нельзя удалить.</translation>
    </message>
    <message>
        <source>The spread file &quot;%1&quot; cannot be deleted: %2.</source>
        <translation>Файл расклада «%1» нельзя удалить: %2.</translation>
    </message>
    <message>
        <source>Please, Name this spread!
Write the Name in the field &quot;Spread Title:&quot;</source>
        <translation>Дайте раскладу название!
Впишите его в поле «Название расклада:»</translation>
    </message>
    <message>
        <source>Spread with same name already exists.
Overwrite existing spread with new one?</source>
        <translation>Расклад с таким названием уже есть.
Заменить его новым?</translation>
    </message>
    <message>
        <source>Delete this spread?</source>
        <translation>Удалить этот расклад?</translation>
    </message>
    <message>
        <source>Only %1 cards were drawn, but the spread needs %2.</source>
        <translation>Вытянуто карт: %1, а раскладу нужно %2.</translation>
    </message>
    <message>
        <source>No %1 is selected.</source>
        <translation>Ничего не выбрано: %1.</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>колода</translation>
    </message>
    <message>
        <source>No spread file is selected.</source>
        <translation>Не выбран файл расклада.</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>расклад</translation>
    </message>
    <message>
        <source>description source</source>
        <translation>источник значений</translation>
    </message>
    <message>
        <source>There is no description source at position %1.</source>
        <translation>На позиции %1 нет источника значений.</translation>
    </message>
    <message>
        <source>saved reading</source>
        <translation>сохранённый расклад</translation>
    </message>
    <message>
        <source>The number of cards is missing.</source>
        <translation>Не указано число карт.</translation>
    </message>
    <message>
        <source>The title document &quot;%1&quot; has only %2 of its %3 lines.</source>
        <translation>В документе названий «%1» только %2 строк из %3.</translation>
    </message>
    <message>
        <source>it has no %1 section.</source>
        <translation>в нём нет раздела %1.</translation>
    </message>
    <message>
        <source>its number of cards is not a number.</source>
        <translation>число карт в нём — не число.</translation>
    </message>
    <message>
        <source>it has %1 cards but fewer lines in [FORTUNE].</source>
        <translation>в нём карт: %1, а строк в [FORTUNE] меньше.</translation>
    </message>
    <message>
        <source>it has %1 cards but fewer lines in [MIRRORS].</source>
        <translation>в нём карт: %1, а строк в [MIRRORS] меньше.</translation>
    </message>
    <message>
        <source>the card of position %1, &quot;%2&quot;, is not a card.</source>
        <translation>карта позиции %1, «%2», — не карта.</translation>
    </message>
    <message>
        <source>The export cannot go into %1, where it would be listed as a reading.</source>
        <translation>Экспорт нельзя сохранить в %1: там он попал бы в список раскладов.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Нельзя открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Нельзя прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Нельзя записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Nothing reads from it.</source>
        <translation>Из него никто не читает.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot write to the folder &quot;%1&quot;. %2</source>
        <translation>Нельзя писать в папку «%1». %2</translation>
    </message>
    <message>
        <source>the page could not be written.</source>
        <translation>страницу не удалось записать.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Нельзя сохранить %1: %2</translation>
    </message>
    <message>
        <source>It was given with --journal.</source>
        <translation>Она указана в --journal.</translation>
    </message>
    <message>
        <source>The journal folder is chosen on Save Options and kept in %1.</source>
        <translation>Папка журнала выбирается в параметрах сохранения и хранится в %1.</translation>
    </message>
    <message>
        <source>Kestrava reads and writes nothing there until it is back. Try again once it is there, choose another journal folder, or use the journal of the program folder %1. %2</source>
        <translation>Kestrava ничего не читает и не пишет туда, пока она не вернётся. Повторите попытку, когда она появится, выберите другую папку журнала или используйте журнал папки программы %1. %2</translation>
    </message>
    <message>
        <source>The journal folder %1 is not a folder. %2</source>
        <translation>Папка журнала %1 — не папка. %2</translation>
    </message>
    <message>
        <source>The journal folder %1 is not there: a drive not connected or not mounted, or a folder moved or renamed? %2</source>
        <translation>Папки журнала %1 нет: диск не подключён или не смонтирован, папку переместили или переименовали? %2</translation>
    </message>
    <message>
        <source>The journal folder %1 holds no journal: no saved reading and no &quot;%2&quot;. Is it a drive that is not mounted, or a folder a sync tool has not filled yet? %3</source>
        <translation>В папке журнала %1 нет журнала: ни одного сохранённого расклада и нет «%2». Может быть, диск не смонтирован или программа синхронизации ещё не заполнила папку? %3</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>The journal cannot be put into one of its own folders: %1.</source>
        <translation>Журнал нельзя поместить в одну из его собственных папок: %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>%1 does not read back as written.</source>
        <translation>%1 читается не так, как был записан.</translation>
    </message>
    <message>
        <source>The readings were not copied, and the journal stays where it was; nothing was changed. %1</source>
        <translation>Расклады не скопированы, журнал остаётся на прежнем месте; ничего не изменено. %1</translation>
    </message>
    <message>
        <source>Use the journal of the program folder %1 on this computer from now on?</source>
        <translation>Использовать на этом компьютере журнал папки программы %1?</translation>
    </message>
    <message>
        <source>%1 already holds a journal (%2). Use it on this computer from now on?</source>
        <translation>В %1 уже есть журнал (%2). Использовать его на этом компьютере?</translation>
    </message>
    <message>
        <source>Start the journal of this computer in %1?</source>
        <translation>Вести журнал этого компьютера в %1?</translation>
    </message>
    <message>
        <source>It has every file of the journal in %1 already: nothing is copied.</source>
        <translation>В ней уже есть все файлы журнала из %1: ничего не копируется.</translation>
    </message>
    <message>
        <source>%1 of the %2 of the journal in %3 are not there and will be copied into it:%4</source>
        <translation>Файлов журнала из %3, которых там нет и которые будут скопированы: %1 (всего %2):%4</translation>
    </message>
    <message>
        <source>The readings stay in %1 for the computers that sync it; nothing there is changed or removed. Kestrava will use %2 from now on.</source>
        <translation>Расклады остаются в %1 для компьютеров, которые её синхронизируют; там ничего не изменяется и не удаляется. Отныне Kestrava будет использовать %2.</translation>
    </message>
    <message>
        <source>The readings stay in %1; nothing there is changed or removed. Kestrava will use %2 from now on.</source>
        <translation>Расклады остаются в %1; там ничего не изменяется и не удаляется. Отныне Kestrava будет использовать %2.</translation>
    </message>
    <message>
        <source>%1

%2

%3</source>
        <translation>%1

%2

%3</translation>
    </message>
    <message>
        <source>The readings were copied into %1, but it cannot be marked as a journal, so the journal stays where it was. %2</source>
        <translation>Расклады скопированы в %1, но её нельзя отметить как журнал, поэтому журнал остаётся на прежнем месте. %2</translation>
    </message>
    <message>
        <source>Another file took the name of the reading %1: the copy stays as %2.</source>
        <translation>Имя расклада %1 занял другой файл: копия остаётся как %2.</translation>
    </message>
    <message>
        <source>The reading %1 was removed; this copy is what is left of it. Keep the copy, which makes it the reading again, or remove it.</source>
        <translation>Расклад %1 удалён; от него осталась только эта копия. Оставьте копию — она снова станет раскладом — или удалите её.</translation>
    </message>
    <message>
        <source>The reading %1 of the conflict copy %2 is not a file in %3.</source>
        <translation>Расклад %1 конфликтной копии %2 — не файл в %3.</translation>
    </message>
    <message>
        <source>The reading %1 was let go, but another file took its name: the copy stays as %2.</source>
        <translation>Расклад %1 убран, но его имя занял другой файл: копия остаётся как %2.</translation>
    </message>
    <message>
        <source>There is no trash for %1, and the folder %2 cannot be made to keep it; nothing was changed.</source>
        <translation>Для %1 нет корзины, а папку %2 для неё создать не удаётся; ничего не изменено.</translation>
    </message>
    <message>
        <source>Cannot move %1 into %2: %3; nothing was changed.</source>
        <translation>Не удаётся переместить %1 в %2: %3; ничего не изменено.</translation>
    </message>
    <message>
        <source>%1 does not read back as written; %2 stays where it was.</source>
        <translation>%1 читается не так, как был записан; %2 остаётся на месте.</translation>
    </message>
    <message>
        <source>A copy of %1 is kept in %2, but the file cannot be removed: %3.</source>
        <translation>Копия %1 сохранена в %2, но сам файл удалить не удаётся: %3.</translation>
    </message>
    <message>
        <source>The folder %1 has no free name for %2; nothing was changed.</source>
        <translation>В папке %1 нет свободного имени для %2; ничего не изменено.</translation>
    </message>
    <message>
        <source>The reading %1 was removed since it was opened.
Save it again?</source>
        <translation>Расклад %1 был удалён после того, как его открыли.
Сохранить его снова?</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. Another file took its name meanwhile.</source>
        <translation>Не удаётся записать файл «%1». Тем временем его имя занял другой файл.</translation>
    </message>
</context>
<context>
    <name>JournalAtStart</name>
    <message>
        <source>Journal Folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Choose Another Folder…</source>
        <translation>&amp;Выбрать другую папку…</translation>
    </message>
    <message>
        <source>Use the &amp;Program Folder for This Run</source>
        <translation>Использовать &amp;папку программы в этот раз</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыйти</translation>
    </message>
</context>
<context>
    <name>kestrava::AboutPage</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Нажмите, чтобы открыть сайт</translation>
    </message>
    <message>
        <source>Link to the program&apos;s web site</source>
        <translation>Ссылка на сайт программы</translation>
    </message>
    <message>
        <source>Language: English_US</source>
        <translation>Язык: Русский</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Компоненты:</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>Updates and News</source>
        <translation>Обновления и новости</translation>
    </message>
    <message>
        <source>Check For Updates Now!</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Download the Newest Version</source>
        <translation>Скачать новую версию</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Installed Version:</source>
        <translation>Установленная версия:</translation>
    </message>
    <message>
        <source>Newest Version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Date and Time of the last Check: </source>
        <translation>Дата и время последней проверки:</translation>
    </message>
</context>
<context>
    <name>kestrava::AppState</name>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение расклада</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Layout of %1: %2 cards</source>
        <translation>Схема расклада %1: карт %2</translation>
    </message>
    <message>
        <source>Card Table: %1</source>
        <translation>Расклад: %1</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>прямая</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнутая</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>Date: </source>
        <comment>the screenshot&apos;s header, before the date</comment>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Person: </source>
        <comment>the screenshot&apos;s header, before the person</comment>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>No web browser could be opened for the address
%1

Open it in a browser of your choice. (The package xdg-utils lets the program find the desktop&apos;s browser.)</source>
        <translation>Не удалось открыть веб-браузер для адреса
%1

Откройте его в браузере по своему выбору. (Пакет xdg-utils позволяет программе найти браузер рабочего стола.)</translation>
    </message>
</context>
<context>
    <name>kestrava::AppearancePage</name>
    <message>
        <source>Reading Report</source>
        <translation>Отчёт о раскладе</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Добавить дату и время</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Добавить имя</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Отображать фреймы вокруг карт</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Читать расклад</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Отображать названия карт в раскладе под картами</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Отображать номера позиций карт в раскладе над картами</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Отображать список значений карт под раскладом</translation>
    </message>
    <message>
        <source>Card Table Settings</source>
        <translation>Настройки расклада</translation>
    </message>
    <message>
        <source>Add information about the Spread to the top of Screenshot</source>
        <translation>Добавить сведения о раскладе вверху снимка</translation>
    </message>
    <message>
        <source>Add Tiny Frame (border) around Screenshot</source>
        <translation>Тонкая рамка вокруг снимка</translation>
    </message>
    <message>
        <source>Add Card Numbers above the cards</source>
        <translation>Номера карт над картами</translation>
    </message>
    <message>
        <source>Add Card Titles under the cards</source>
        <translation>Названия карт под картами</translation>
    </message>
    <message>
        <source>Orientation of the Cards</source>
        <translation>Положение карт</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Пустая карта</translation>
    </message>
    <message>
        <source>Enable Blank Card Text</source>
        <translation>Включить текст пустой карты</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Прямая карта</translation>
    </message>
    <message>
        <source>Enable Normal Card Text</source>
        <translation>Включить текст прямой карты</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Перевёрнутая карта</translation>
    </message>
    <message>
        <source>Enable Reversed Card Text</source>
        <translation>Включить текст перевёрнутой карты</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>kestrava::CardDescriptionsEditorPage</name>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Прямая карта</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Перевёрнутая карта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>* - чтобы значения карт сохранённые вами отображались в раскладах, выберите соответствующую опцию на странице настроек</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Карта %1: %2</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Нет карты</translation>
    </message>
    <message>
        <source>Card %1: %2, reversed</source>
        <translation>Карта %1: %2, перевёрнутая</translation>
    </message>
    <message>
        <source>The card&apos;s descriptions are saved.</source>
        <translation>Описания карты сохранены.</translation>
    </message>
</context>
<context>
    <name>kestrava::CardTablePage</name>
    <message>
        <source>Name:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Save SRML</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save RTF</source>
        <translation>Сохр. RTF</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>Сохр. HTML</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>New Reading</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Card Table</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>The Report (SRML Preview)</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export HTML Preview</source>
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>Export RTF Preview</source>
        <translation>Просмотр RTF</translation>
    </message>
    <message>
        <source>Save RTF</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Сохранить RTF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Снимок расклада</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Расклад не удалось напечатать.</translation>
    </message>
    <message>
        <source>Rich Text Format File (*.rtf)</source>
        <translation>Файл RTF (*.rtf)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>KAJPEG Image File (*.jpg)</source>
        <translation>Картинка JPEG (*.jpg)</translation>
    </message>
</context>
<context>
    <name>kestrava::CardTitlesEditorPage</name>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>Title of card 0, the empty card</source>
        <translation>Название карты 0, пустой карты</translation>
    </message>
    <message>
        <source>Title of card %1</source>
        <translation>Название карты %1</translation>
    </message>
    <message>
        <source>Name of the %1 suit</source>
        <translation>Название масти «%1»</translation>
    </message>
    <message>
        <source>Divider between rank and suit</source>
        <translation>Разделитель между достоинством и мастью</translation>
    </message>
    <message>
        <source>Word of rank %1</source>
        <translation>Название достоинства %1</translation>
    </message>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Старшие Арканы</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Пустая карта</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Младшие Арканы</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Сохранить текущие названия как ваши</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Сохранить названия</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Стандартные названия</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Ваши названия</translation>
    </message>
</context>
<context>
    <name>kestrava::CardToolPage</name>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>Description sources</source>
        <translation>Источники значений карт</translation>
    </message>
    <message>
        <source>%1: card %2, %3</source>
        <translation>%1: карта %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::CardsOptionsPage</name>
    <message>
        <source>Card Types</source>
        <translation>Набор карт</translation>
    </message>
    <message>
        <source>Use only 22 Major Arcans (Trumps)</source>
        <translation>Использовать 22 Старших аркана</translation>
    </message>
    <message>
        <source>Use only 56 Minor Arcans</source>
        <translation>Использовать 56 Младших арканов</translation>
    </message>
    <message>
        <source>Use All 78 Cards</source>
        <translation>Использовать всю колоду (78 карт)</translation>
    </message>
    <message>
        <source>Use Additional Blank Card(s):</source>
        <translation>Добавить пустые карты:</translation>
    </message>
    <message>
        <source>Number of additional blank cards</source>
        <translation>Число дополнительных пустых карт</translation>
    </message>
    <message>
        <source>Use Reversed Cards</source>
        <translation>Использовать перевёрнутые карты</translation>
    </message>
    <message>
        <source>Repeat the Cards</source>
        <translation>Повторять карты</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Тип чтения значений карт:</translation>
    </message>
    <message>
        <source>* Check one or more at your choise</source>
        <translation>* Отметьте один или несколько</translation>
    </message>
</context>
<context>
    <name>kestrava::CardsPanel</name>
    <message>
        <source>Click a bar, or press Enter on a card, to list its readings.</source>
        <translation>Щёлкните столбец или нажмите Enter на карте: появятся её расклады.</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Card frequencies chart</source>
        <translation>Диаграмма частоты карт</translation>
    </message>
    <message>
        <source>Most frequent cards</source>
        <translation>Частые карты</translation>
    </message>
    <message>
        <source>Every card: times fallen and reversed</source>
        <translation>Все карты: сколько раз выпали и перевёрнуты</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Выпала</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Прямые</translation>
    </message>
    <message>
        <source>Fair shuffle</source>
        <translation>Честное тасование</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Масть</translation>
    </message>
    <message>
        <source>%1, fell: %2</source>
        <translation>%1, выпала: %2</translation>
    </message>
    <message>
        <source>%1, reversed: %2</source>
        <translation>%1, перевёрнута: %2</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнута</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Position %1 meaning: </source>
        <translation>Позиция %1, значение: </translation>
    </message>
    <message>
        <source>Position %1 most frequent: </source>
        <translation>Позиция %1, чаще всего: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: fell %n time(s), %2 reversed</source>
        <translation>
            <numerusform>%1: выпала %n раз, перевёрнутой %2</numerusform>
            <numerusform>%1: выпала %n раза, перевёрнутой %2</numerusform>
            <numerusform>%1: выпала %n раз, перевёрнутой %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустые</translation>
    </message>
    <message>
        <source>Card figures</source>
        <translation>Цифры по картам</translation>
    </message>
</context>
<context>
    <name>kestrava::CommandLine</name>
    <message>
        <source>Usage: kestrava [--journal DIR] [FILE]
       kestrava --version | --help

Deals tarot spreads and keeps the readings in a journal. A reading file
(.srml) named as FILE waits on the Card Table; when the program runs
already, it is brought to the front instead.

Options:
  --journal DIR  the journal of this run (database/ and diary/) in DIR
  --version      prints the version and ends
  -h, --help     prints these options and ends

An installed program keeps its files in ~/Kestrava, or in the folder the
environment variable KESTRAVA_HOME names. Qt&apos;s own options (-platform,
-style, ...) are taken as well.</source>
        <translation>Использование: kestrava [--journal ПАПКА] [ФАЙЛ]
       kestrava --version | --help

Раскладывает карты Таро и хранит расклады в журнале. Файл расклада
(.srml), указанный как ФАЙЛ, ждёт на странице «Расклад»; если программа
уже запущена, вместо этого она выводится на передний план.

Параметры:
  --journal ПАПКА  журнал этого запуска (database/ и diary/) в ПАПКЕ
  --version        выводит версию и завершает работу
  -h, --help       выводит эти параметры и завершает работу

Установленная программа хранит свои файлы в ~/Kestrava или в папке,
которую называет переменная окружения KESTRAVA_HOME. Собственные
параметры Qt (-platform, -style, ...) тоже принимаются.</translation>
    </message>
</context>
<context>
    <name>kestrava::CompareCardsPage</name>
    <message>
        <source>Compare the Cards</source>
        <translation>Сравнить карты</translation>
    </message>
</context>
<context>
    <name>kestrava::CompareVersionsDialog</name>
    <message>
        <source>The other version:</source>
        <translation>Другая версия:</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Оставить эту</translation>
    </message>
    <message>
        <source>Keep the Other</source>
        <translation>Оставить другую</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Оставить обе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>Сравнить версии</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>Другая версия</translation>
    </message>
    <message>
        <source>The versions side by side</source>
        <translation>Версии рядом</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>This reading</source>
        <translation>Этот расклад</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Различие</translation>
    </message>
    <message>
        <source>Keeps the other version as a reading of its own.</source>
        <translation>Оставляет другую версию отдельным раскладом.</translation>
    </message>
    <message>
        <source>≠ differs</source>
        <translation>≠ различается</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>нет позиции</translation>
    </message>
    <message>
        <source>no card laid</source>
        <translation>карта не выложена</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнута</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>прямо</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>The two versions are alike.</source>
        <translation>Обе версии одинаковы.</translation>
    </message>
    <message>
        <source>1 fact differs, marked &quot;≠ differs&quot;.</source>
        <translation>1 пункт различается, отмечен «≠ различается».</translation>
    </message>
    <message numerus="yes">
        <source>%n facts differ, marked &quot;≠ differs&quot;.</source>
        <translation>
            <numerusform>%n пункт различается, отмечен «≠ различается».</numerusform>
            <numerusform>%n пункта различаются, отмечены «≠ различается».</numerusform>
            <numerusform>%n пунктов различаются, отмечены «≠ различается».</numerusform>
        </translation>
    </message>
    <message>
        <source>This reading: %1</source>
        <translation>Этот расклад: %1</translation>
    </message>
    <message>
        <source>Keeps the reading as it is and lets the other version go, to the trash where there is one.</source>
        <translation>Оставляет расклад как есть, а другую версию убирает — в корзину, если она есть.</translation>
    </message>
    <message>
        <source>The other version takes the reading&apos;s place; the reading goes to the trash where there is one.</source>
        <translation>Другая версия занимает место расклада; расклад уходит в корзину, если она есть.</translation>
    </message>
</context>
<context>
    <name>kestrava::DailyBackup</name>
    <message>
        <source>The daily backup of the journal could not be made.</source>
        <translation>Ежедневную резервную копию журнала сделать не удалось.</translation>
    </message>
    <message>
        <source>To turn the daily backup off, untick &quot;Back up the journal once a day&quot; in Preferences, Save Options.</source>
        <translation>Чтобы отключить ежедневную копию, снимите флажок «Резервная копия журнала раз в день» на вкладке «Настройки», «Сохранение».</translation>
    </message>
</context>
<context>
    <name>kestrava::EditorsPage</name>
    <message>
        <source>Card Titles Editor</source>
        <translation>Редактор названий карт</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Редактор значений карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Readings Editor</source>
        <translation>Редактор дневника</translation>
    </message>
</context>
<context>
    <name>kestrava::GuiPrompter</name>
    <message>
        <source>What to do?</source>
        <translation>Что делать?</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>the icon of a question box</comment>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>kestrava::HtmlView</name>
    <message>
        <source>The page cannot be shown: %1</source>
        <translation>Страницу нельзя показать: %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Web Page, HTML only (*.html *.htm)</source>
        <translation>Веб-страница, только HTML (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>kestrava::ImportDeckDialog</name>
    <message>
        <source>Import Deck</source>
        <translation>Импорт колоды</translation>
    </message>
    <message>
        <source>Folder of pictures:</source>
        <translation>Папка с картинками:</translation>
    </message>
    <message>
        <source>Folder of pictures</source>
        <translation>Папка с картинками</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Read Folder</source>
        <translation>Прочитать папку</translation>
    </message>
    <message>
        <source>Numbers in the file names</source>
        <translation>Номера в именах файлов</translation>
    </message>
    <message>
        <source>As the folder suggests</source>
        <translation>По содержимому папки</translation>
    </message>
    <message>
        <source>1–78 (the Fool is 21)</source>
        <translation>1–78 (Шут — 21)</translation>
    </message>
    <message>
        <source>00–77 (the Fool is 00)</source>
        <translation>00–77 (Шут — 00)</translation>
    </message>
    <message>
        <source>Trump 8 is Justice, 11 Strength</source>
        <translation>Аркан 8 — Справедливость, 11 — Сила</translation>
    </message>
    <message>
        <source>Where each picture goes</source>
        <translation>Куда ляжет каждая картинка</translation>
    </message>
    <message>
        <source>Not placed:</source>
        <translation>Не размещены:</translation>
    </message>
    <message>
        <source>Pictures not placed</source>
        <translation>Неразмещённые картинки</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Название колоды:</translation>
    </message>
    <message>
        <source>Designer:</source>
        <translation>Художник:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Writing the card pictures…</source>
        <translation>Запись картинок карт…</translation>
    </message>
    <message>
        <source>Card pictures written</source>
        <translation>Записано картинок карт</translation>
    </message>
    <message>
        <source>Card %1: %2, from %3</source>
        <translation>Карта %1: %2, из %3</translation>
    </message>
    <message>
        <source>%1 %2, reversed</source>
        <translation>%1 %2, перевёрнутая</translation>
    </message>
    <message>
        <source>Card %1: %2, reversed, from %3</source>
        <translation>Карта %1: %2, перевёрнутая, из %3</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Рубашка</translation>
    </message>
    <message>
        <source>Card back, from %1</source>
        <translation>Рубашка карт, из %1</translation>
    </message>
    <message>
        <source>Blank card, from %1</source>
        <translation>Пустая карта, из %1</translation>
    </message>
    <message>
        <source>Choose a folder of JPEG or PNG pictures.</source>
        <translation>Выберите папку с картинками JPEG или PNG.</translation>
    </message>
    <message>
        <source>as the program&apos;s cards 1–78</source>
        <translation>как у карт программы 1–78</translation>
    </message>
    <message>
        <source>No deck of 22 or 78 cards: %1 missing (%2).</source>
        <translation>Нет колоды из 22 или 78 карт: не хватает %1 (%2).</translation>
    </message>
    <message>
        <source>A deck of %1 cards, numbered %2. %3 reversed pictures are made by turning the normal ones.</source>
        <translation>Колода из %1 карт, номера %2. Перевёрнутых картинок, сделанных поворотом прямых: %3.</translation>
    </message>
</context>
<context>
    <name>kestrava::JournalBackupPanel</name>
    <message>
        <source>Back Up…</source>
        <translation>Копия…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Include decks</source>
        <translation>С колодами</translation>
    </message>
    <message>
        <source>Backing up the journal…</source>
        <translation>Резервное копирование журнала…</translation>
    </message>
    <message>
        <source>Restoring the journal…</source>
        <translation>Восстановление журнала…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo the last restore</source>
        <translation>Отменить последнее восстановление</translation>
    </message>
    <message>
        <source>Undoing the restore…</source>
        <translation>Отмена восстановления…</translation>
    </message>
    <message>
        <source>Back Up</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>the open dialog&apos;s title</comment>
        <translation>Восстановление журнала</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Архивы ZIP (*.zip)</translation>
    </message>
    <message>
        <source>1 file backed up and verified: &quot;%1&quot;.</source>
        <translation>1 файл сохранён в копию и проверен: «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files backed up and verified: &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n файл сохранён в копию и проверен: «%1».</numerusform>
            <numerusform>%n файла сохранены в копию и проверены: «%1».</numerusform>
            <numerusform>%n файлов сохранены в копию и проверены: «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped part way. Undo what it wrote?</source>
        <translation>Восстановление остановилось на полпути. Отменить то, что оно записало?</translation>
    </message>
</context>
<context>
    <name>kestrava::JournalFolderPanel</name>
    <message>
        <source>Journal folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>Readings are kept in:</source>
        <translation>Расклады хранятся в:</translation>
    </message>
    <message>
        <source>To keep one journal on two computers, choose a folder that a sync tool carries between them. Settings stay on each computer.</source>
        <translation>Чтобы вести один журнал на двух компьютерах, выберите папку, которую между ними переносит программа синхронизации. Настройки остаются на каждом компьютере свои.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose the journal folder</source>
        <translation>Выбрать папку журнала</translation>
    </message>
    <message>
        <source>Use the Program Folder</source>
        <translation>Папка программы</translation>
    </message>
    <message>
        <source>Journal Folder</source>
        <comment>the folder dialog&apos;s title</comment>
        <translation>Папка журнала</translation>
    </message>
</context>
<context>
    <name>kestrava::MainWindow</name>
    <message>
        <source>New Reading</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Card Table</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>My Readings</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>My Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Редакторы</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About | Updates</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>kestrava::ManualChoicePanel</name>
    <message>
        <source>Total Cards:</source>
        <translation>Всего карт:</translation>
    </message>
    <message>
        <source>Cards Remain:</source>
        <translation>Осталось карт:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choice table</source>
        <translation>Стол выбора</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Position %1: card chosen, %2 left</source>
        <translation>Позиция %1: карта выбрана, осталось %2</translation>
    </message>
    <message>
        <source>Stop choosing the cards? The cards chosen so far go back into the deck.</source>
        <translation>Прекратить выбор карт? Уже выбранные карты вернутся в колоду.</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Рубашка карты %1</translation>
    </message>
    <message>
        <source>Position %1, face down</source>
        <translation>Позиция %1, рубашкой вверх</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::MonthsPanel</name>
    <message>
        <source>Bars: readings per month. Lines: the share of majors and of each suit among the cards that fell, and of reversed cards among those that can lie reversed. The table below holds the same figures.</source>
        <translation>Столбцы: расклады за месяц. Линии: доля старших арканов и каждой масти среди выпавших карт и доля перевёрнутых среди тех, что могут лечь перевёрнутыми. В таблице ниже — те же данные.</translation>
    </message>
    <message>
        <source>Readings and shares by month chart</source>
        <translation>Диаграмма раскладов и долей по месяцам</translation>
    </message>
    <message>
        <source>Readings and shares by month</source>
        <translation>Расклады и доли по месяцам</translation>
    </message>
    <message>
        <source>No dated readings in the period.</source>
        <translation>В периоде нет раскладов с датой.</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Расклады</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>%1, readings: %2</source>
        <translation>%1, раскладов: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The months from %1 to %2; the table below reads them month by month.</source>
        <translation>Месяцы с %1 по %2; таблица ниже читает их по месяцам.</translation>
    </message>
    <message>
        <source>%1: 1 reading</source>
        <translation>%1: 1 расклад</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n readings</source>
        <translation>
            <numerusform>%1: %n расклад</numerusform>
            <numerusform>%1: %n расклада</numerusform>
            <numerusform>%1: %n раскладов</numerusform>
        </translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
    <message>
        <source>Figures by month</source>
        <translation>Цифры по месяцам</translation>
    </message>
</context>
<context>
    <name>kestrava::MyDecksPage</name>
    <message>
        <source>Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Просмотр и выбор колоды</translation>
    </message>
    <message>
        <source>Download More Tarot Decks</source>
        <translation>Скачать другие колоды</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Импорт колоды…</translation>
    </message>
    <message>
        <source>Please add a deck to the cards folder.</source>
        <translation>Добавьте колоду в папку cards.</translation>
    </message>
    <message>
        <source>Deck page</source>
        <translation>Страница колоды</translation>
    </message>
    <message>
        <source>Deck page: %1</source>
        <translation>Страница колоды: %1</translation>
    </message>
    <message>
        <source>Designer:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Number of cards:</source>
        <translation>Число карт:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
</context>
<context>
    <name>kestrava::MyReadingsPage</name>
    <message>
        <source>Saved KestravaReadings and ZiriVidevavi - The Diary</source>
        <translation>Сохранённые расклады и дневник</translation>
    </message>
    <message>
        <source>Show Saved &quot;KestravaReadings&quot; - The Database</source>
        <translation>Показать сохранённые расклады (база данных)</translation>
    </message>
    <message>
        <source>Show Saved &quot;ZiriVidevavi&quot; - The Diary</source>
        <translation>Показать дневник</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Saved readings</source>
        <translation>Сохранённые расклады</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Question to the Cards or Notes/Comments:</source>
        <translation>Вопрос картам или заметки:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Разблокировать кнопку</translation>
    </message>
    <message>
        <source>No readings in this store yet.</source>
        <translation>В этом хранилище ещё нет раскладов.</translation>
    </message>
    <message>
        <source>On This Day: no readings on this day in other years.</source>
        <translation>В этот день: в другие годы раскладов в этот день нет.</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>There is no trash to move this saved reading to:</source>
        <translation>Для этого расклада нет корзины:</translation>
    </message>
    <message>
        <source>There is no trash to move these saved readings to:</source>
        <translation>Для этих раскладов нет корзины:</translation>
    </message>
    <message>
        <source>Delete it for good? No keeps it.</source>
        <translation>Удалить его навсегда? «Нет» оставит его на месте.</translation>
    </message>
    <message>
        <source>Delete them for good? No keeps them.</source>
        <translation>Удалить их навсегда? «Нет» оставит их на месте.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
    <message>
        <source>Moved to the trash: %1</source>
        <translation>Перемещено в корзину: %1</translation>
    </message>
    <message>
        <source>Deleted for good: %1</source>
        <translation>Удалено навсегда: %1</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Оставлено: %1</translation>
    </message>
    <message>
        <source>Export Journal…</source>
        <translation>Экспорт журнала…</translation>
    </message>
    <message>
        <source>Saves every reading of both stores, card by card, as CSV or JSON.</source>
        <translation>Сохраняет все расклады обоих хранилищ, карту за картой, в CSV или JSON.</translation>
    </message>
    <message>
        <source>Words, a card, or card: The Tower, reversed, position 3</source>
        <translation>Слова, карта или карта: 16, перевёрнута, позиция 3</translation>
    </message>
    <message>
        <source>Finds words of the name, person, spread, date, question or comments, and the readings a card fell in by its title. &quot;card:&quot; with a card&apos;s number or title finds that card only, and after commas &quot;reversed&quot; or &quot;upright&quot; and &quot;position N&quot;.</source>
        <translation>Находит слова имени, расклада, даты, вопроса или заметок, а также расклады, где выпала карта с этим названием. «карта:» с номером или названием карты ищет только её, а через запятую — «перевёрнута» или «прямая» и «позиция N».</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <comment>the save dialog&apos;s title</comment>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Journal exported to %1: %2</source>
        <translation>Журнал экспортирован в %1: %2</translation>
    </message>
    <message>
        <source>Compare Versions…</source>
        <translation>Сравнить версии…</translation>
    </message>
    <message>
        <source>Shows the selected reading beside the copies a sync tool made of it, and keeps the version you choose.</source>
        <translation>Показывает выбранный расклад рядом с копиями, которые сделала программа синхронизации, и оставляет выбранную версию.</translation>
    </message>
    <message>
        <source>Both versions kept: %1 and %2</source>
        <translation>Оставлены обе версии: %1 и %2</translation>
    </message>
    <message>
        <source>Kept one version of %1; moved to the trash: %2</source>
        <translation>Оставлена одна версия %1; перемещено в корзину: %2</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Clears the filter, the chosen day and On This Day.</source>
        <translation>Сбрасывает фильтр, выбранный день и «В этот день».</translation>
    </message>
    <message>
        <source>this day in earlier years</source>
        <translation>этот день в прошлые годы</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>В этот день</translation>
    </message>
    <message>
        <source>the filter &quot;%1&quot;</source>
        <translation>фильтр «%1»</translation>
    </message>
    <message>
        <source>Showing %1 of %2: %3</source>
        <translation>Показано %1 из %2: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No readings on %1.</source>
        <translation>Нет раскладов за %1.</translation>
    </message>
    <message>
        <source>No reading of %1 matches the filter &quot;%2&quot;.</source>
        <translation>Ни один расклад за %1 не подходит под фильтр «%2».</translation>
    </message>
    <message>
        <source>No reading matches the filter &quot;%1&quot;.</source>
        <translation>Ни один расклад не подходит под фильтр «%1».</translation>
    </message>
    <message>
        <source>Reading the saved readings…</source>
        <translation>Чтение сохранённых раскладов…</translation>
    </message>
    <message>
        <source>CSV, a row per card (*.csv);;JSON, an object per reading (*.json)</source>
        <translation>CSV, строка на карту (*.csv);;JSON, объект на расклад (*.json)</translation>
    </message>
    <message>
        <source>The saved reading &quot;%1&quot; is gone: &quot;%2&quot; was removed by another program. The list shows the store as it is now.</source>
        <translation>Сохранённого расклада «%1» больше нет: «%2» удалила другая программа. Список показывает хранилище таким, какое оно сейчас.</translation>
    </message>
    <message>
        <source>%1 is the reading again</source>
        <translation>%1 — снова расклад</translation>
    </message>
    <message>
        <source>Kept one version of %1; there is no trash for the other, kept outside the journal in %2</source>
        <translation>Оставлена одна версия расклада %1; для другой нет корзины, она сохранена вне журнала: %2</translation>
    </message>
    <message>
        <source>The reading %1 was removed, perhaps on another computer; one version of it is left (%2). Keep it as the reading %1?</source>
        <translation>Расклад %1 был удалён, возможно, на другом компьютере; осталась одна его версия (%2). Сделать её раскладом %1?</translation>
    </message>
    <message>
        <source>The reading %1 has %2 other versions that a sync tool made:</source>
        <translation>У расклада %1 есть другие версии, созданные программой синхронизации (%2):</translation>
    </message>
    <message>
        <source>Remove the reading with all its versions? They go to the trash together. No keeps them all.</source>
        <translation>Удалить расклад вместе со всеми его версиями? Они вместе попадут в корзину. «Нет» сохранит их все.</translation>
    </message>
</context>
<context>
    <name>kestrava::NewReadingPage</name>
    <message>
        <source>Information for the Reading</source>
        <translation>Информация для расклада</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Remember the Name</source>
        <translation>Запомнить имя</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards (or add the notes/comments here):</source>
        <translation>Ваш Вопрос картам ТАРО:</translation>
    </message>
    <message>
        <source>Shuffle and Deal Virtual Tarot Deck</source>
        <translation>Тасовать и Разложить карты</translation>
    </message>
    <message>
        <source>Choose every card by the mouse</source>
        <translation>Выбрать карты мышью</translation>
    </message>
    <message>
        <source>Add an Existing Reading to the Diary</source>
        <translation>Внести свой расклад в дневник</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Тасовать колоду</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Разложить карты</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Выберите расклад</translation>
    </message>
    <message>
        <source>Download More Spreads</source>
        <translation>Скачать другие расклады</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Схема</translation>
    </message>
</context>
<context>
    <name>kestrava::PairsPanel</name>
    <message>
        <source>Only pairs beyond chance</source>
        <translation>Только пары сверх случайности</translation>
    </message>
    <message>
        <source>Choose a pair to list its readings; Enter loads one.</source>
        <translation>Выберите пару: появятся её расклады; Enter загружает расклад.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Cards that come together</source>
        <translation>Карты, которые выпадают вместе</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No pair fell together more often than chance.</source>
        <translation>Ни одна пара не выпала вместе чаще, чем случайно.</translation>
    </message>
    <message>
        <source>No pair fell together often enough to be tested.</source>
        <translation>Ни одна пара не выпала вместе достаточно часто для проверки.</translation>
    </message>
    <message>
        <source>Listed: the pairs nearest to beyond chance, whether they pass or not.</source>
        <translation>Показаны пары, ближе всех к неслучайным, прошли они проверку или нет.</translation>
    </message>
    <message>
        <source>%1, together: %2</source>
        <translation>%1, вместе: %2</translation>
    </message>
    <message>
        <source>%1, expected: %2</source>
        <translation>%1, ожидается: %2</translation>
    </message>
    <message>
        <source>%1, p: %2</source>
        <translation>%1, p: %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <translation>Расклады с картами %1</translation>
    </message>
    <message>
        <source>Readings counted: %1.</source>
        <translation>Учтено раскладов: %1.</translation>
    </message>
    <message>
        <source>Two cards of a deck of %1 fall together in a reading of k cards with the chance k(k-1)/(%1·%2).</source>
        <translation>Две карты колоды из %1 выпадают вместе в раскладе из k карт с вероятностью k(k-1)/(%1·%2).</translation>
    </message>
    <message numerus="yes">
        <source>Pairs that fell together %n time(s) or more were tested.</source>
        <translation>
            <numerusform>Проверены пары, выпавшие вместе %n раз и больше.</numerusform>
            <numerusform>Проверены пары, выпавшие вместе %n раза и больше.</numerusform>
            <numerusform>Проверены пары, выпавшие вместе %n раз и больше.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A pair passes with p below 0.05 after Holm&apos;s correction on all %Ln pairs of the deck.</source>
        <translation>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пару колоды.</numerusform>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пары колоды.</numerusform>
            <numerusform>Пара проходит с p меньше 0,05 после поправки Холма на все %Ln пар колоды.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: together %n time(s), chance gives %2, p %3</source>
        <translation>
            <numerusform>%1: вместе %n раз, случайно — %2, p %3</numerusform>
            <numerusform>%1: вместе %n раза, случайно — %2, p %3</numerusform>
            <numerusform>%1: вместе %n раз, случайно — %2, p %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::PatternReadings</name>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
</context>
<context>
    <name>kestrava::PatternSource</name>
    <message>
        <source>Suit %1</source>
        <translation>Масть %1</translation>
    </message>
</context>
<context>
    <name>kestrava::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <translation>Окна</translation>
    </message>
</context>
<context>
    <name>kestrava::ReadCardsPage</name>
    <message>
        <source>Read the Card</source>
        <translation>Прочитать значения</translation>
    </message>
    <message>
        <source>Search in the descriptions:</source>
        <translation>Поиск в значениях карт:</translation>
    </message>
    <message>
        <source>Search in the descriptions</source>
        <translation>Поиск в значениях карт</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Найденные карты</translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation>Введите слова для поиска.</translation>
    </message>
    <message>
        <source>Check the description sources to search in.</source>
        <translation>Отметьте источники значений для поиска.</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Карта %1: %2</translation>
    </message>
    <message>
        <source>No card&apos;s description holds these words.</source>
        <translation>Этих слов нет ни в одном значении карт.</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>Найдена 1 карта.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards found.</source>
        <translation>
            <numerusform>Найдена %n карта.</numerusform>
            <numerusform>Найдены %n карты.</numerusform>
            <numerusform>Найдено %n карт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Перевёрнутая карта</translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsCalendar</name>
    <message>
        <source>en_GB</source>
        <comment>the locale of the month and day names</comment>
        <translation>ru_RU</translation>
    </message>
    <message>
        <source>1 reading</source>
        <translation>1 расклад</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n расклад</numerusform>
            <numerusform>%n расклада</numerusform>
            <numerusform>%n раскладов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on this day in earlier years</source>
        <translation>%1 в этот день в прошлые годы</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>В этот день</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Дни месяца</translation>
    </message>
    <message>
        <source>%1 without a readable date</source>
        <translation>%1 без читаемой даты</translation>
    </message>
    <message numerus="yes">
        <source>Days in a row with a reading: %n now</source>
        <translation>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
            <numerusform>Дней подряд с раскладом: сейчас %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The longest run: 1 day, %1</source>
        <translation>Самая длинная серия: 1 день, %1</translation>
    </message>
    <message numerus="yes">
        <source>The longest run: %n days, %1 to %2</source>
        <translation>
            <numerusform>Самая длинная серия: %n день, с %1 по %2</numerusform>
            <numerusform>Самая длинная серия: %n дня, с %1 по %2</numerusform>
            <numerusform>Самая длинная серия: %n дней, с %1 по %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsEditorPage</name>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>Сохранить как новый</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расклад:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Question(s) or notes:</source>
        <translation>Вопрос(ы) или заметки:</translation>
    </message>
    <message>
        <source>Selected Card is:</source>
        <translation>Выбрана позиция:</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>не выбрана</translation>
    </message>
    <message>
        <source>Set Selected Card to:</source>
        <translation>Задать карту позиции:</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутая</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Position %1: empty</source>
        <translation>Позиция %1: пусто</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>карта %1</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
    <message>
        <source>The reading&apos;s details and cards</source>
        <translation>Сведения и карты расклада</translation>
    </message>
</context>
<context>
    <name>kestrava::ReadingsListModel</name>
    <message numerus="yes">
        <source>%1 (%n versions)</source>
        <translation>
            <numerusform>%1 (%n версия)</numerusform>
            <numerusform>%1 (%n версии)</numerusform>
            <numerusform>%1 (%n версий)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (removed; 1 version left)</source>
        <translation>%1 (удалён; осталась 1 версия)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (removed; %n versions left)</source>
        <translation>
            <numerusform>%1 (удалён; осталась %n версия)</numerusform>
            <numerusform>%1 (удалён; осталось %n версии)</numerusform>
            <numerusform>%1 (удалён; осталось %n версий)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::RestoreDialog</name>
    <message>
        <source>Restore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>What the restore would do:</source>
        <translation>Что сделает восстановление:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Те же</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Add what is missing</source>
        <translation>Добавить недостающее</translation>
    </message>
    <message>
        <source>Replace with the backup</source>
        <translation>Заменить копией</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>What the restore would write</source>
        <translation>Что запишет восстановление</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The archive holds no manifest of a backup: it can only add what is missing.</source>
        <translation>Архив без описи резервной копии: только добавление недостающего.</translation>
    </message>
</context>
<context>
    <name>kestrava::SaveOptionsPage</name>
    <message>
        <source>Save Options</source>
        <translation>Настройки сохранения</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Начальное имя файла:</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Шаблон формата даты и времени:</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Запретные символы:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предварительный просмотр:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Имя</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Расклад</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Дата</translation>
    </message>
    <message>
        <source>Back up the journal once a day</source>
        <translation>Резервная копия журнала раз в день</translation>
    </message>
</context>
<context>
    <name>kestrava::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Загрузка .... Пожалуйста, подождите</translation>
    </message>
</context>
<context>
    <name>kestrava::SpreadDesignArea</name>
    <message>
        <source>Spread design area</source>
        <translation>Поле разметки расклада</translation>
    </message>
    <message>
        <source>Grid of the spread&apos;s positions</source>
        <translation>Сетка позиций расклада</translation>
    </message>
    <message>
        <source>Marker %1 at %2, %3</source>
        <translation>Позиция %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>kestrava::SpreadEditorPage</name>
    <message>
        <source>Meaning of card in the Spread</source>
        <translation>Значение карты в раскладе</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Количество карт</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Позиция %1</translation>
    </message>
    <message>
        <source>Position %1 meaning: </source>
        <translation>Позиция %1, значение: </translation>
    </message>
    <message>
        <source>Spread Title:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Описание расклада:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Число карт</translation>
    </message>
    <message>
        <source>* - up to 30 cards</source>
        <translation>* - до 30 карт</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Список раскладов:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Saved: %1.srml</source>
        <translation>Сохранено: %1.srml</translation>
    </message>
    <message>
        <source>The spread has %1 positions; the first 30 were loaded.</source>
        <translation>Позиций в раскладе: %1; загружены первые 30.</translation>
    </message>
</context>
<context>
    <name>kestrava::StalkersPanel</name>
    <message>
        <source>Came back in a row: cards that fell in three or more readings of the period one after another, by date.</source>
        <translation>Подряд: карты, выпавшие в трёх и более раскладах периода один за другим, по дате.</translation>
    </message>
    <message>
        <source>Choose a card to list its readings; Enter loads one.</source>
        <translation>Выберите карту: появятся её расклады; Enter загружает расклад.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Выпала</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Cards that keep coming back</source>
        <translation>Карты, которые возвращаются</translation>
    </message>
    <message>
        <source>In a row</source>
        <translation>Подряд</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Cards that came back in a row</source>
        <translation>Карты, выпавшие подряд</translation>
    </message>
    <message>
        <source>Blank cards that fell: %1, counted apart.</source>
        <translation>Пустых карт выпало: %1, они учтены отдельно.</translation>
    </message>
    <message>
        <source>No card fell more often than chance.</source>
        <translation>Ни одна карта не выпала чаще, чем случайно.</translation>
    </message>
    <message>
        <source>%1, fell: %2</source>
        <translation>%1, выпала: %2</translation>
    </message>
    <message>
        <source>%1, expected: %2</source>
        <translation>%1, ожидается: %2</translation>
    </message>
    <message>
        <source>%1, p: %2</source>
        <translation>%1, p: %2</translation>
    </message>
    <message>
        <source>%1, in a row: %2</source>
        <translation>%1, подряд: %2</translation>
    </message>
    <message>
        <source>%1, from: %2</source>
        <translation>%1, с: %2</translation>
    </message>
    <message>
        <source>%1, to: %2</source>
        <translation>%1, по: %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <translation>Расклады с картой %1</translation>
    </message>
    <message>
        <source>Readings of %1 in a row</source>
        <translation>Расклады подряд с картой %1</translation>
    </message>
    <message numerus="yes">
        <source>Readings counted: %1, from a deck of %n card(s). A card falls in a reading of k cards with the chance k/%n; the cards listed fell more often than that, p below 0.05 after Holm&apos;s correction for testing all %n cards at once.</source>
        <translation>
            <numerusform>Учтено раскладов: %1, колода из %n карты. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всей %n карты сразу.</numerusform>
            <numerusform>Учтено раскладов: %1, колода из %n карт. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всех %n карт сразу.</numerusform>
            <numerusform>Учтено раскладов: %1, колода из %n карт. Карта выпадает в раскладе из k карт с вероятностью k/%n; здесь карты, выпавшие чаще, с p меньше 0,05 после поправки Холма на проверку всех %n карт сразу.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fell %n time(s), chance gives %2, p %3</source>
        <translation>
            <numerusform>%1: выпала %n раз, случайно — %2, p %3</numerusform>
            <numerusform>%1: выпала %n раза, случайно — %2, p %3</numerusform>
            <numerusform>%1: выпала %n раз, случайно — %2, p %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reading(s) in a row, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n расклад подряд, с %2 по %3</numerusform>
            <numerusform>%1: %n расклада подряд, с %2 по %3</numerusform>
            <numerusform>%1: %n раскладов подряд, с %2 по %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No card came back in three or more readings in a row; chance alone gives about %1 such runs.</source>
        <translation>Ни одна карта не выпала в трёх и более раскладах подряд; случай сам по себе даёт около %1 таких серий.</translation>
    </message>
    <message>
        <source>Runs found: %1; chance alone gives about %2.</source>
        <translation>Найдено серий: %1; случай сам по себе даёт около %2.</translation>
    </message>
</context>
<context>
    <name>kestrava::StartFailure</name>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>на месте папки стоит файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>Kestrava cannot keep its files in the folder &quot;%1&quot;: %2.

Start it with the environment variable KESTRAVA_HOME naming a folder it can write to, for example:
KESTRAVA_HOME=/path/to/folder kestrava</source>
        <translation>Kestrava не может хранить свои файлы в папке «%1»: %2.

Запустите программу с переменной окружения KESTRAVA_HOME, которая называет папку, доступную для записи, например:
KESTRAVA_HOME=/путь/к/папке kestrava</translation>
    </message>
</context>
<context>
    <name>kestrava::StatisticsPage</name>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Последние 12 месяцев</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутые</translation>
    </message>
    <message>
        <source>Readings: %1. Cards that fell: %2. A fair shuffle gives each card %3.</source>
        <translation>Раскладов: %1. Выпало карт: %2. При честном тасовании на карту: %3.</translation>
    </message>
    <message>
        <source>Majors</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустые</translation>
    </message>
    <message>
        <source>Most frequent:</source>
        <translation>Чаще всего:</translation>
    </message>
    <message>
        <source>No saved readings to count.</source>
        <translation>Нет сохранённых раскладов.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Последние 90 дней</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>From-to</source>
        <translation>С даты по дату</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Coming back</source>
        <translation>Возвращаются</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Reading the saved readings…</source>
        <translation>Чтение сохранённых раскладов…</translation>
    </message>
    <message>
        <source>The period ends before it starts: choose a &quot;To:&quot; day on or after the &quot;From:&quot; day.</source>
        <translation>Период кончается раньше, чем начинается: выберите день «По:» не раньше дня «С:».</translation>
    </message>
    <message>
        <source>No saved reading is of this person.</source>
        <translation>Нет сохранённых раскладов этого человека.</translation>
    </message>
    <message>
        <source>No saved reading is dated within the period.</source>
        <translation>Нет сохранённых раскладов, датированных этим периодом.</translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) dated after today, counted.</source>
        <translation>
            <numerusform>%n расклад датирован днём после сегодняшнего, он учтён.</numerusform>
            <numerusform>%n расклада датированы днями после сегодняшнего, они учтены.</numerusform>
            <numerusform>%n раскладов датированы днями после сегодняшнего, они учтены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reading(s) with a date that none of the date-time patterns reads: counted under &quot;All&quot; only.</source>
        <translation>
            <numerusform>%n расклад с датой, которую не читает ни один шаблон даты; он учтён только за всё время.</numerusform>
            <numerusform>%n расклада с датой, которую не читает ни один шаблон даты; они учтены только за всё время.</numerusform>
            <numerusform>%n раскладов с датой, которую не читает ни один шаблон даты; они учтены только за всё время.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved reading(s) could not be read and were not counted: %1</source>
        <translation>
            <numerusform>%n сохранённый расклад не прочитан и не учтён: %1</numerusform>
            <numerusform>%n сохранённых расклада не прочитаны и не учтены: %1</numerusform>
            <numerusform>%n сохранённых раскладов не прочитаны и не учтены: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrava::ToolsPage</name>
    <message>
        <source>Compare Cards</source>
        <translation>Сравнить карты</translation>
    </message>
    <message>
        <source>Read Cards</source>
        <translation>Читать карты</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>kestrava::Version</name>
    <message>
        <source>Assembly Version %1</source>
        <translation>Версия сборки %1</translation>
    </message>
    <message>
        <source>Kestrava, tarot readings on the desktop. Assembly Version %1</source>
        <translation>Kestrava, расклады карт Таро на компьютере. Версия сборки %1</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Редактор значений карт</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Редактор названий карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Readings Editor</source>
        <translation>Редактор дневника</translation>
    </message>
    <message>
        <source>Diary/Database</source>
        <translation>Дневник/База данных</translation>
    </message>
</context>
<context>
    <name>kestrava::WindowsSettingsPage</name>
    <message>
        <source>Window settings</source>
        <translation>Настройки окон</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Card Table</source>
        <translation>Всегда использовать полноэкранный режим</translation>
    </message>
    <message>
        <source>Always Full Screen Mode when choosing the cards by the mouse</source>
        <translation>Полный экран при выборе карт мышью</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Помнить положение окна</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Вернуть стандартные значения</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Установки кодовой страницы</translation>
    </message>
    <message>
        <source>Use UTF-8 as Default CodePage for English/US Language. Use iso-8859-1 or iso-8859-2  if UTF-8 does not work correctly.</source>
        <translation>Для английского языка используйте кодовую страницу UTF-8. Если UTF-8 работает неправильно, выберите iso-8859-1 или iso-8859-2.</translation>
    </message>
    <message>
        <source>Choosing the cards by the mouse</source>
        <translation>Выбор карт мышью</translation>
    </message>
    <message>
        <source>Put the cards &quot;face down&quot; when choosing the cards by the mouse (if this option is an unchecked then every card lays &quot;face up&quot;)</source>
        <translation>Карты рубашкой вверх при выборе мышью</translation>
    </message>
    <message>
        <source>Display the deck at the bottom of the screen when choosing the cards by the mouse</source>
        <translation>Колода внизу экрана при выборе мышью</translation>
    </message>
    <message>
        <source>Always use custom Back Image for the cards</source>
        <translation>Всегда своя рубашка карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Show Numbers of the Rows</source>
        <translation>Номера строк</translation>
    </message>
    <message>
        <source>Show Numbers of the Columns</source>
        <translation>Номера столбцов</translation>
    </message>
    <message>
        <source>Show Grid (solid)</source>
        <translation>Сетка (сплошная)</translation>
    </message>
    <message>
        <source>Show an additional Grid (dashed)</source>
        <translation>Дополнительная сетка (пунктир)</translation>
    </message>
</context>
</TS>
