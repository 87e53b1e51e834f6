<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
</TS>
