<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Trimmora</name>
    <message>
        <source>Schwerpunkt und Einstellwinkel berechnen</source>
        <translation>Calculate CG and decalage</translation>
    </message>
    <message>
        <source>Hilfe: Siehe ReadMe-Dokument</source>
        <translation>Help: see the ReadMe document</translation>
    </message>
    <message>
        <source>Modellname:</source>
        <translation>Model name:</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>( Alle Massangaben bitte in Millimeter )</source>
        <translation>( All dimensions in millimetres )</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze :</source>
        <translation>Number of panels :</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Flügel</source>
        <translation>Number of wing panels</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Höhenleitwerk</source>
        <translation>Number of tailplane panels</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk</source>
        <translation>Wing leading edge to tailplane leading edge</translation>
    </message>
    <message>
        <source>Flügelprofil</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Profildatei</source>
        <translation>Airfoil file</translation>
    </message>
    <message>
        <source>Profilname</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0)</source>
        <translation>Moment coeff. (cm0)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0)</source>
        <translation>Zero-lift angle (a0)</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Schwerpunkt, Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG, decalage, static margin</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss…</source>
        <translation>Planform…</translation>
    </message>
    <message>
        <source>Auswiegen…</source>
        <translation>Weighing…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ReadMe-Dokument</source>
        <translation>ReadMe document</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Tailplane</translation>
    </message>
    <message>
        <source>Flügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Geometrische Werte</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Neutralpunkt und Schwerpunkt des Modells</source>
        <translation>Neutral point and CG of the model</translation>
    </message>
    <message>
        <source>Lage an der Wurzelrippe ab Nase gemessen in Millimeter</source>
        <translation>Measured along the root rib from the leading edge in mm</translation>
    </message>
    <message>
        <source>Neutralpkt.</source>
        <translation>Neutral pt.</translation>
    </message>
    <message>
        <source>nach Schenk</source>
        <translation>Schenk</translation>
    </message>
    <message>
        <source>nach Altenkirch</source>
        <translation>Altenkirch</translation>
    </message>
    <message>
        <source>nach Russow</source>
        <translation>Russow</translation>
    </message>
    <message>
        <source>Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG (centre of pressure), decalage, static margin</translation>
    </message>
    <message>
        <source>(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)</source>
        <translation>(for lift coefficients from 0.1 to 1.2)</translation>
    </message>
    <message>
        <source>Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]</source>
        <translation>Units: CG in [mm], Dec. (decalage) in [deg], SM (static margin) in [%]</translation>
    </message>
    <message>
        <source>Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen</source>
        <translation>The model should fly mostly within the shaded range</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Endrippe</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick1</source>
        <translation>Kink 1</translation>
    </message>
    <message>
        <source>Knick2</source>
        <translation>Kink 2</translation>
    </message>
    <message>
        <source>Knick3</source>
        <translation>Kink 3</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Profiltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe</source>
        <translation>Mean chord (MAC)</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>EWD</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>Stabi</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Programm: die Trimmora-Entwicklergruppe</source>
        <translation>Program: the Trimmora developers</translation>
    </message>
    <message>
        <source>Kontakt: Fragen, Fehlerberichte und Wünsche bitte über die Projektseite von Trimmora an die Entwickler richten.</source>
        <translation>Contact: please send questions, bug reports and wishes to the developers through Trimmora's project page.</translation>
    </message>
    <message>
        <source>Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro</source>
        <translation>Airfoil file(*.dat)|*.dat|Airfoil file(*.koo)|*.koo|Airfoil file(*.pro)|*.pro</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler.</source>
        <translation>Unexpected error.</translation>
    </message>
    <message>
        <source>Fehlerhafte Profildaten !
Bitte Konventionen für
Profildateien beachten.</source>
        <translation>Faulty airfoil data!
Please follow the conventions
for airfoil files.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Eine Modelldatei (.dam) kann Schränkung, Profile der Stationen, die Höhe des Höhenleitwerks und das Ziel-ca nicht aufnehmen.</source>
        <translation>A model file (.dam) cannot hold twist, the stations' airfoils, the tailplane's height and the target CL.</translation>
    </message>
    <message>
        <source>Ein Trimmora-Modell (.trimmora) behält sie. In der .dam-Datei gehen sie verloren.</source>
        <translation>A Trimmora model (.trimmora) keeps them. In the .dam file they are lost.</translation>
    </message>
    <message>
        <source>Als .trimmora speichern…</source>
        <translation>Save as .trimmora…</translation>
    </message>
    <message>
        <source>Trotzdem als .dam speichern</source>
        <translation>Save as .dam anyway</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>XFOIL rechnet das Profil bei Re </source>
        <translation>XFOIL is computing the airfoil at Re </translation>
    </message>
    <message>
        <source>Viskose Werte</source>
        <translation>Viscous values</translation>
    </message>
    <message>
        <source>Dünne Werte</source>
        <translation>Thin-airfoil values</translation>
    </message>
    <message>
        <source>Sollen die Änderungen am Modell gespeichert werden?</source>
        <translation>Save the changes to the model?</translation>
    </message>
    <message>
        <source>Ohne Speichern gehen die Änderungen verloren.</source>
        <translation>Without saving, the changes are lost.</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora</source>
        <translation>Model file(*.dam)|*.dam|Trimmora model(*.trimmora)|*.trimmora</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze min. 1</source>
        <translation>Number of panels at least 1</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. </source>
        <translation>Number of panels at most </translation>
    </message>
    <message>
        <source>Schwerpkt bei </source>
        <translation>CG at </translation>
    </message>
    <message>
        <source>Relative Fläche HLW = </source>
        <translation>Relative tailplane area = </translation>
    </message>
    <message>
        <source>( Nurflügel )</source>
        <translation>( Flying wing )</translation>
    </message>
    <message>
        <source>Fehler bei den Eingabewerten!</source>
        <translation>Error in the inputs!</translation>
    </message>
</context>
</TS>
