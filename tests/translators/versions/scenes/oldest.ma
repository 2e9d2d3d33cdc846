//Maya ASCII 2014 scene
// From before the plug-in stamped its version, with an engine that needs every step. It shows a red cube.
requires maya "2014";
requires "vantor" "0.9";
currentUnit -l centimeter -a degree -t ntsc;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 0 10;
createNode camera -n "shotShape" -p "shot";
	addAttr -ln "vntFStop" -at "float" -dv 2.8;
	addAttr -ln "vntISO" -at "float" -dv 100;
	addAttr -ln "vntExposure" -at "float" -dv 1;
	addAttr -ln "vntResponse" -at "short" -dv 3;
	addAttr -ln "vntWhiteBalanceR" -at "float" -dv 1;
	addAttr -ln "vntWhiteBalanceG" -at "float" -dv 0.5;
	addAttr -ln "vntWhiteBalanceB" -at "float" -dv 0.25;
	addAttr -ln "vntCamPPglareRayCnt" -at "long" -dv 5;
	setAttr ".vntLensShift" 0.1 0.1;
	setAttr ".horizontalFilmAperture" 1.5;
	setAttr ".verticalFilmAperture" 1;
	setAttr ".filmFit" 1;
	setAttr ".vntNearClipDepth" 0.5;
	setAttr ".vntStereo" 0;
	setAttr ".vntStereoOut" 3;
createNode transform -n "stereo";
createNode camera -n "stereoShape" -p "stereo";
	setAttr ".renderable" no;
	setAttr ".vntStereo" 2;
	setAttr ".vntStereoOut" 3;

createNode vantorSettings -n "vantorSettings";
	setAttr ".vntVersion" 2100000;
	setAttr ".MaxSamples" 4;
	setAttr ".CurLayer" 7;
	setAttr ".LayersInv" yes;
	setAttr ".LayersMode" 2;
	setAttr ".vntShutterTime" 0.01;
createNode vantorKernel -n "kernel";
createNode vantorFloatTexture -n "ambient";
connectAttr "ambient.outTex" "vantorSettings.Texture";

// The second "Main" replaces the first, and the "Visible" ends the search.
createNode transform -n "skies";
createNode vantorSunSky -n "spare" -p "skies";
	setAttr ".DaylightModel" 0;
	setAttr ".NewDlModel" no;
createNode vantorSunSky -n "sky" -p "skies";
	setAttr ".Type" 0;
createNode vantorSunSky -n "backdrop" -p "skies";
	setAttr ".Kind" 1;
	setAttr ".SkyColor" -type "float3" 0.25 0.5 0.75;
createNode vantorSunSky -n "late" -p "skies";
	setAttr ".NewDlModel" no;
	setAttr ".SunSetCol" -type "float3" 1 0.5 0;
// An instance, which must not have its shapes converted again.
createNode transform -n "moreSkies";
parent -s -nc -r -add "|skies|sky" "moreSkies";

createNode vantorGradientTexture -n "gradient";
	addAttr -ln "Smooth" -at "bool" -dv 1;
	setAttr ".colorEntryList[2].position" 0.5;
	setAttr ".colorEntryList[5].position" 1;
createNode vantorVolumeGradient -n "volumeGradient";
	setAttr ".colorEntryList[0].position" 0.25;
	setAttr ".colorEntryList[3].position" 1;

createNode vantorDiffuseMaterial -n "paint";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 1 0 0;
	setAttr ".EdgesRound" 0.02;
createNode polyCube -n "box";
	setAttr ".width" 2;
	setAttr ".height" 2;
createNode transform -n "cube";
createNode mesh -n "cubeShape" -p "cube";
	setAttr ".vntGeomType" 3;
connectAttr "box.output" "cubeShape.inMesh";
createNode shadingEngine -n "paintSG";
connectAttr "paint.outColor" "paintSG.surfaceShader";
connectAttr "cubeShape.instObjGroups" "paintSG.dagSetMembers" -na;

createNode transform -n "lamp";
	setAttr ".translate" -type "double3" 0 30 0;
createNode vantorLight -n "lampShape" -p "lamp";
	setAttr ".vntGeomType" 1;
	setAttr ".Opacity" 0.25;

createNode vantorVertexDisplacementNode -n "dents";
createNode vantorDisplacementMixerNode -n "mixer";
connectAttr "dents.outDisp" "mixer.Displacement3";

setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 13;
	setAttr ".imfPluginKey" -type "string" "old";
select -ne :defaultResolution;
	setAttr ".width" 32;
	setAttr ".height" 16;
